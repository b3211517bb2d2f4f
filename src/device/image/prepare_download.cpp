// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/image/prepare_download.h"

#include "device/image/memory_map.h"
#include "messages/composed_messages.h"

#include <array>

namespace ziru {

namespace {

using namespace image_map;

// Builds the program and parameter word images from the model. BuildDeviceImages runs the block
// builders through one ImageWriter over a zeroed byte buffer, then the parameter record through a
// second writer, and packs the bytes into words low byte first only if neither writer failed.
// PrepareDownload shows the collected errors, and ImageBytes unpacks words back into bytes.
// Pairing stops at the shorter span, so an odd trailing byte is dropped.
void CopyBytesToWords(std::span<const std::uint8_t> bytes, std::span<std::uint16_t> words)
{
    for (std::size_t k = 0; k < words.size() && 2 * k + 1 < bytes.size(); ++k) {
        words[k] = std::uint16_t(bytes[2 * k] | (bytes[2 * k + 1] << 8));
    }
}

} // namespace

ImageBuildResult BuildDeviceImages(const ProjectModel &model, ProgramImage &program,
                                   ParamImage &param)
{
    ImageBuildResult result;
    // Both images are zeroed first, so an early return on a range error leaves them all zero.
    program.fill(0);
    param.fill(0);

    std::array<std::uint8_t, kProgramBytes> programBytes{};
    // The writer covers only the first kBuiltProgramBytes, and the rest of the buffer stays zero.
    ImageWriter out(std::span<std::uint8_t>(programBytes.data(), kBuiltProgramBytes));
    // Edge-variant errors are collected here and do not fail the writer.
    image_blocks::BuildLadder(model, out, result.edgeErrors);
    image_blocks::BuildIoAndTimerSettings(model, out);
    image_blocks::BuildScreens(model, out);
    image_blocks::BuildMenus(model, out);
    image_blocks::BuildFunctionBlocks(model, out);

    std::array<std::uint8_t, kParamBytes> paramBytes{};
    ImageWriter paramOut(std::span<std::uint8_t>(paramBytes.data(), kParamRecordBytes));
    // The parameter record is skipped after a program failure, so only the first range error is
    // reported.
    if (!out.failed()) {
        image_blocks::BuildParamRecord(model, paramOut);
    }

    if (out.failed() || paramOut.failed()) {
        result.rangeError = out.failed() ? out.error() : paramOut.error();
        return result;
    }
    CopyBytesToWords(programBytes, program);
    CopyBytesToWords(paramBytes, param);
    return result;
}

std::string DeviceRangeErrorText(const RangeError &error, bool english)
{
    return RangeErrorText(error.field, error.value, error.low, error.high, english);
}

bool PrepareDownload(const ProjectModel &model, ProgramImage &program, ParamImage &param,
                     UserPrompt &prompt, bool english)
{
    const ImageBuildResult result = BuildDeviceImages(model, program, param);
    for (const EdgeVariantError &error : result.edgeErrors) {
        // Every edge error is shown before the range error, in the order it was collected.
        ShowMessageByNumber(prompt, english, error.message, kIconError, kButtonsOk, 0);
    }
    if (result.rangeError) {
        ShowMessageText(prompt, english, DeviceRangeErrorText(*result.rangeError, english),
                        kIconError, kButtonsOk, 0);
    }
    return result.ok();
}

std::vector<std::uint8_t> ImageBytes(std::span<const std::uint16_t> words)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(words.size() * 2);
    for (const std::uint16_t word : words) {
        // 0x1234 becomes the bytes 0x34, 0x12.
        bytes.push_back(std::uint8_t(word & 0xFF));
        bytes.push_back(std::uint8_t(word >> 8));
    }
    return bytes;
}

} // namespace ziru
