#pragma once

// How many operands of each kind the checks walk (numbered from 1), shared by the syntax
// and warnings rules so that both cover the same ranges.
namespace ziru::check_counts {

constexpr int kDQCount = 20;
constexpr int kAuxCount = 48;
constexpr int kTmrCount = 32;
constexpr int kCounterCount = 32;
constexpr int kScrCount = 32;
constexpr int kSmCoilCount = 20;

} // namespace ziru::check_counts
