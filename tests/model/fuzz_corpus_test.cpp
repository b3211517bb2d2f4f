// SPDX-License-Identifier: GPL-3.0-or-later
#include "project_file_inputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Replays every fuzz corpus input through the fuzz targets' own code, so inputs that once
// broke the file reader stay fixed in the ordinary test build.
namespace {

std::vector<std::filesystem::path> CorpusFiles(const char *folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::directory_iterator(
             std::filesystem::path(ZIRU_FUZZ_CORPUS_DIR) / folder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    return files;
}

std::vector<std::uint8_t> Read(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(FuzzCorpus, ProjectFileInputsKeepTheirInvariants)
{
    const auto files = CorpusFiles("project_file");
    ASSERT_FALSE(files.empty());
    for (const auto &path : files) {
        EXPECT_TRUE(ziru::fuzz::RunProjectFileInput(Read(path))) << path;
    }
}

TEST(FuzzCorpus, ProjectBodyInputsKeepTheirInvariants)
{
    const auto files = CorpusFiles("project_body");
    ASSERT_FALSE(files.empty());
    for (const auto &path : files) {
        EXPECT_TRUE(ziru::fuzz::RunProjectBodyInput(Read(path))) << path;
    }
}

TEST(FuzzCorpus, RandomModelsAreReadWithoutFault)
{
    for (std::uint32_t seed : {1u, 2u}) {
        EXPECT_TRUE(ziru::fuzz::RunRandomModel(seed)) << seed;
    }
}
