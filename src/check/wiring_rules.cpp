// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/syntax_rules.h"

#include "messages/message_table.h"
#include "model/ladder_declarations.h"
#include "model/operands.h"

// Wiring rules: links, contacts and coils must form closed current paths from the left
// rail to a coil. Each step runs over all columns and lines before the next starts, so
// the error reported is the first of the first failing step, not the first on screen.
namespace ziru {

namespace {

using namespace link_sides;

SyntaxResult WiringError(MessageId message, int gridColumn, int line, bool english)
{
    SyntaxResult r;
    r.ok = false;
    r.message = message;
    r.text = std::string(MessageText(message, english));
    r.icon = kIconError;
    r.row = line;
    r.column = gridColumn;
    return r;
}

bool Occupied(const LadderCell &cell)
{
    return cell.Kind != kEmpty;
}

// Step 1: a link on line 1 may not join up, one on line 256 may not join down.
std::optional<SyntaxResult> CheckRails(const ProjectModel &m, bool english)
{
    for (int c = 1; c <= kLinkColumns; ++c) {
        if (JoinsUp(m.link(c, 1))) {
            return WiringError(MessageId::kNoUpperConnection, GridLinkColumn(c), 1, english);
        }
        if (JoinsDown(m.link(c, kLadderLines))) {
            return WiringError(MessageId::kNoLowerConnection, GridLinkColumn(c), kLadderLines,
                               english);
        }
    }
    return std::nullopt;
}

// Step 2: a link joining up needs the link above to join down.
std::optional<SyntaxResult> CheckLinksUpward(const ProjectModel &m, bool english)
{
    for (int c = 1; c <= kLinkColumns; ++c) {
        for (int n = 2; n <= kLadderLines; ++n) {
            if (JoinsUp(m.link(c, n)) && !JoinsDown(m.link(c, n - 1))) {
                return WiringError(MessageId::kMissingLink, GridLinkColumn(c), n, english);
            }
        }
    }
    return std::nullopt;
}

// Step 3: a link joining down needs the link below to join up.
std::optional<SyntaxResult> CheckLinksDownward(const ProjectModel &m, bool english)
{
    for (int c = 1; c <= kLinkColumns; ++c) {
        for (int n = 1; n < kLadderLines; ++n) {
            if (JoinsDown(m.link(c, n)) && !JoinsUp(m.link(c, n + 1))) {
                return WiringError(MessageId::kMissingLink, GridLinkColumn(c), n, english);
            }
        }
    }
    return std::nullopt;
}

// Step 4: an occupied contact needs a link on its left (columns 2..5; column 1 is fed
// by the rail) that joins right, and a link on its right that joins left.
std::optional<SyntaxResult> CheckContacts(const ProjectModel &m, bool english)
{
    for (int c = 1; c <= kContactColumns; ++c) {
        for (int n = 1; n <= kLadderLines; ++n) {
            if (!Occupied(m.contact(c, n))) {
                continue;
            }
            const bool fedFromLeft = c == 1 || JoinsRight(m.link(c - 1, n));
            if (!fedFromLeft || !JoinsLeft(m.link(c, n))) {
                return WiringError(MessageId::kMissingLink, GridContactColumn(c), n, english);
            }
        }
    }
    return std::nullopt;
}

// Step 5: a link joining left needs a contact on its left; one joining right needs a
// contact on its right, or the coil after link column 5.
std::optional<SyntaxResult> CheckLinks(const ProjectModel &m, bool english)
{
    for (int c = 1; c <= kLinkColumns; ++c) {
        for (int n = 1; n <= kLadderLines; ++n) {
            const std::int32_t code = m.link(c, n);
            const bool leftOk = !JoinsLeft(code) || Occupied(m.contact(c, n));
            const bool rightTarget =
                c < kLinkColumns ? Occupied(m.contact(c + 1, n)) : Occupied(m.coil(n));
            const bool rightOk = !JoinsRight(code) || rightTarget;
            if (!leftOk || !rightOk) {
                return WiringError(MessageId::kMissingLink, GridLinkColumn(c), n, english);
            }
        }
    }
    return std::nullopt;
}

// Step 6: a coil needs link column 5 to join right on its line.
std::optional<SyntaxResult> CheckCoils(const ProjectModel &m, bool english)
{
    for (int n = 1; n <= kLadderLines; ++n) {
        if (Occupied(m.coil(n)) && !JoinsRight(m.link(kLinkColumns, n))) {
            return WiringError(MessageId::kMissingLink, kGridCoilColumn, n, english);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<SyntaxResult> CheckWiringRules(const ProjectModel &model, bool english)
{
    using Step = std::optional<SyntaxResult> (*)(const ProjectModel &, bool);
    constexpr Step kSteps[] = {CheckRails,    CheckLinksUpward, CheckLinksDownward,
                               CheckContacts, CheckLinks,       CheckCoils};
    for (Step step : kSteps) {
        if (auto error = step(model, english)) {
            return error;
        }
    }
    return std::nullopt;
}

} // namespace ziru
