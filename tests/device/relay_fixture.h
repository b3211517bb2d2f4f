// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/comm_link.h"
#include "device/device_operation.h"
#include "device/random_bytes.h"
#include "emulator/relay_emulator.h"
#include "fake_serial_port.h"
#include "support/scripted_prompt.h"

#include <cstdint>
#include <span>

// A device operation's context against the in-process relay emulator, reached through an
// in-memory port; questions are answered by a scripted prompt (No unless queued).
namespace ziru::test {

struct RelayFixture
{
    explicit RelayFixture(RelayOptions options = {}) : relay(options)
    {
        port.setResponder(
            [this](std::span<const std::uint8_t> bytes) { return relay.Receive(bytes); });
    }
    RelayFixture(const RelayFixture &) = delete;
    RelayFixture &operator=(const RelayFixture &) = delete;

    RelayEmulator relay;
    FakeSerialPort port;
    SystemRandomBytes random;
    CommLink link{port, random};
    ScriptedPrompt prompt{0};
    DeviceContext context{link, prompt, "/dev/fake", true};
};

} // namespace ziru::test
