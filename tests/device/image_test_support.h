// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/image/prepare_download.h"
#include "model/project.h"

#include <gtest/gtest.h>

#include <memory>

// A new project's model and the two images built from it, read back as the relay's
// byte addresses.
namespace ziru::test {

class ImageFixture : public testing::Test
{
protected:
    void SetUp() override { project_ = MakeProject(); }

    ProjectModel &model() { return project_->model; }

    // Builds both images and expects the build to succeed.
    void Build()
    {
        result_ = BuildDeviceImages(model(), program_, param_);
        ASSERT_TRUE(result_.ok()) << (result_.rangeError ? result_.rangeError->field : "edges");
    }

    std::uint8_t ProgramByte(std::size_t offset) const
    {
        const std::uint16_t word = program_[offset / 2];
        return std::uint8_t(offset % 2 == 0 ? word & 0xFF : word >> 8);
    }
    std::uint16_t ProgramWordAt(std::size_t offset) const
    {
        return std::uint16_t(ProgramByte(offset) | ProgramByte(offset + 1) << 8);
    }
    std::uint8_t ParamByte(std::size_t offset) const
    {
        const std::uint16_t word = param_[offset / 2];
        return std::uint8_t(offset % 2 == 0 ? word & 0xFF : word >> 8);
    }
    std::uint16_t ParamWordAt(std::size_t offset) const
    {
        return std::uint16_t(ParamByte(offset) | ParamByte(offset + 1) << 8);
    }
    bool ProgramBit(std::size_t byte, int bit) const { return (ProgramByte(byte) >> bit) & 1; }

    std::unique_ptr<Project> project_;
    ProgramImage program_{};
    ParamImage param_{};
    ImageBuildResult result_;
};

} // namespace ziru::test
