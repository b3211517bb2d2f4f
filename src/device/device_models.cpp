// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/device_models.h"

#include <array>

namespace ziru {

namespace {

// Only the two W1 codes are not downloadable. A code with bit 0x40 set, such as 322, has a clock;
// 258 has not.
constexpr std::array<DeviceModel, 10> kDeviceModels{{
    {258, "LX7-K-XXXX-14D", true},
    {259, "LX7-K-XXXX-12D2A", true},
    {260, "LX7-R-XXXX-10D2A", true},
    {290, "LX7-N-XXXX-14D", true},
    {291, "LX7-N-XXXX-12D2A", true},
    {322, "LX7-K-XXXX-14D-RTC", true},
    {323, "LX7-K-XXXX-12D2A-RTC", true},
    {324, "LX7-R-XXXX-10D2A-RTC", true},
    {386, "LX7-W1-XXXX-14D", false},
    {387, "LX7-W1-XXXX-12D2A", false},
}};

} // namespace

const DeviceModel *FindDeviceModel(std::uint16_t code)
{
    // Linear scan of the ten entries; unknown codes such as 1 give nullptr.
    for (const auto &model : kDeviceModels) {
        if (model.code == code) {
            return &model;
        }
    }
    return nullptr;
}

} // namespace ziru
