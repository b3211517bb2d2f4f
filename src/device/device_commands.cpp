// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/device_commands.h"

#include "device/device_models.h"
#include "messages/composed_messages.h"
#include "messages/message_table.h"
#include "messages/user_prompt.h"

namespace ziru {

CheckDeviceReport CheckDevice(DeviceContext &context)
{
    CheckDeviceReport report;
    // The report starts as NoAnswer, so every early return below reports that. The session closes
    // the port on each of those returns.
    CommPortSession session(context);
    CommLink &link = context.link;
    link.BeginOperation();
    // Check uses the short budget: key resets from 2 errors on, giving up at 4.
    if (!SendAttentionRepeated(link, kCheckAttentionResetFrom, kCheckAttentionLimit)) {
        return report;
    }
    std::uint16_t model = 0;
    // The error count is not reset after the attention phase. Its failures therefore use up part
    // of this step's limit of 7, and so do those of the model step for the firmware step.
    if (!RepeatStep(link, kStepErrorLimit,
                    [&] { return link.KeyExchange() && link.ReadModel(model); })) {
        return report;
    }
    report.model = model;
    // Model code 1 is tested before the table lookup, so a modem is never reported as an unlisted
    // model.
    if (model == kModemModelCode) {
        report.outcome = CheckOutcome::Modem;
        return report;
    }
    const DeviceModel *known = FindDeviceModel(model);
    if (known == nullptr) {
        report.outcome = CheckOutcome::Unlisted;
        return report;
    }
    report.modelName = std::string(known->name);
    std::uint16_t firmware = 0;
    if (!RepeatStep(link, kStepErrorLimit,
                    [&] { return link.KeyExchange() && link.ReadVersion(firmware); })) {
        return report;
    }
    report.firmware = firmware;
    // A firmware answer of 0 is also reported as a modem.
    report.outcome = firmware == 0 ? CheckOutcome::Modem : CheckOutcome::Identified;
    return report;
}

void ShowCheckDeviceReport(DeviceContext &context, const CheckDeviceReport &report)
{
    UserPrompt &prompt = context.prompt;
    const bool english = context.english;
    switch (report.outcome) {
    case CheckOutcome::NoAnswer:
        ShowMessageByNumber(prompt, english, MessageId::kDeviceNoResponse, kIconError, kButtonsOk,
                            0);
        break;
    case CheckOutcome::Identified: {
        ShowMessageText(prompt, english,
                        DeviceIdentifiedText(report.modelName, report.firmware, english),
                        kIconInformation, kButtonsOk, 0);
        break;
    }
    case CheckOutcome::Unlisted:
        ShowMessageByNumber(prompt, english, MessageId::kUnknownDeviceType, kIconWarning,
                            kButtonsOk, 0);
        break;
    case CheckOutcome::Modem:
        ShowMessageByNumber(prompt, english, MessageId::kModemConnected, kIconError, kButtonsOk,
                            0);
        break;
    }
}

CheckDeviceReport CheckDeviceMenuItemClick(DeviceContext &context)
{
    const CheckDeviceReport report = CheckDevice(context);
    ShowCheckDeviceReport(context, report);
    return report;
}

ResetOutcome ResetDeviceMenuItemClick(DeviceContext &context)
{
    // Any answer other than 1 declines without opening the port.
    if (ShowMessageByNumber(context.prompt, context.english, MessageId::kResetQuestion,
                            kIconWarning, kButtonsYesNo, 0) != 1) {
        return ResetOutcome::Declined;
    }
    bool rebooted = false;
    {
        CommPortSession session(context);
        CommLink &link = context.link;
        link.BeginOperation();
        // && stops at the first failure, so no reboot is sent when attention gets no answer.
        rebooted =
            SendAttentionRepeated(link, kCheckAttentionResetFrom, kCheckAttentionLimit) &&
            RepeatStep(link, kStepErrorLimit, [&] { return link.KeyExchange() && link.Reboot(); });
    }
    if (!rebooted) {
        ShowMessageByNumber(context.prompt, context.english, MessageId::kDeviceNoResponse,
                            kIconError, kButtonsOk, 0);
        return ResetOutcome::Failed;
    }
    return ResetOutcome::Rebooted;
}

} // namespace ziru
