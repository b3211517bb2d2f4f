// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/download.h"
#include "device/image/image_blocks.h"
#include "device/image/image_writer.h"
#include "messages/user_prompt.h"
#include "model/ladder_declarations.h"

#include <optional>
#include <string>
#include <vector>

// The two memory images a download (or an erase) writes into the relay, built afresh
// from the project model: program memory holds the ladder as tables of bit codes and
// the parameter, screen and menu blocks; parameter memory holds the values the relay's
// front panel may change. The model is only read.
namespace ziru {

struct ImageBuildResult
{
    std::vector<EdgeVariantError> edgeErrors; // one per offending contact, in cell order
    std::optional<RangeError> rangeError;     // the build stopped here; images all zero

    bool ok() const { return edgeErrors.empty() && !rangeError; }
};

// Builds both images without showing anything. After edge-variant errors the images are
// complete (those cells hold the constant off bit); after a range error both images are
// all zero, so nothing half-built can be sent.
ImageBuildResult BuildDeviceImages(const ProjectModel &model, ProgramImage &program,
                                   ParamImage &param);

// "Range error: ..." naming the field, its value and the range its image field holds.
std::string DeviceRangeErrorText(const RangeError &error, bool english);

// BuildDeviceImages, then message 226 or 227 (error icon, OK) for each offending cell
// and the range error text (error icon, OK) if the build stopped. True when the images
// may be sent.
bool PrepareDownload(const ProjectModel &model, ProgramImage &program, ParamImage &param,
                     UserPrompt &prompt, bool english);

// The images as the relay receives them: each word low byte first.
std::vector<std::uint8_t> ImageBytes(std::span<const std::uint16_t> words);

} // namespace ziru
