// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ladder_declarations.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Temporary folders and whole-file reads and writes for the project file tests.
namespace ziru::test {

// Creates a uniquely named folder under the system temporary folder and removes the whole tree
// when destroyed, ignoring errors. Copying is deleted so that exactly one object removes the
// folder.
class TempDir
{
public:
    TempDir()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ziru-files-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, which is why the pattern must be a writable
        // buffer.
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    // The full path of a name inside the folder. Nothing is created.
    std::string file(const std::string &name) const { return (path_ / name).string(); }
    const std::filesystem::path &path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::vector<std::uint8_t> ReadBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as bytes. A file that cannot be opened gives an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string &path, const std::vector<std::uint8_t> &bytes)
{
    // Creates or truncates the file, then writes the bytes.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

// Every byte of the model random: the file format must carry any contents.
inline void FillRandom(ProjectModel &model, unsigned seed)
{
    // The same seed always gives the same bytes. Each byte takes the low 8 bits of one 32-bit
    // draw.
    std::mt19937 random(seed);
    for (auto &b : ModelBytes(model)) {
        b = std::uint8_t(random());
    }
}

} // namespace ziru::test
