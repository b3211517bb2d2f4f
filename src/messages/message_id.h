// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Names of the message table entries that the system shows or composes. The number is
// the entry's place in the table; code names a message, never its number. The editor's
// own messages have numbers past the table (no entry there): their texts are composed.
namespace ziru {

enum class MessageId : int {
    kNone = -1, // a composed text with no entry of its own

    // Captions
    kDiscreteInputs = 0,
    kPermanentOperationNote = 1,
    kDiscreteOutputs = 6,
    kAuxiliaries = 7,
    kTimers = 10,
    kEditorButton = 11,
    kSimulationButton = 12,
    kCounters = 17,
    kDone = 24,
    kDownloadingToDevice = 44,
    kWarnings = 54,
    kWelcomeScreen = 89,
    kIoStatesScreen = 100,
    kActiveScreenNo = 101, // followed by the screen's number
    kStateMachineA = 131,
    kStateMachineB = 132,
    kFrontPanelKeys = 146,
    kCounterComparators = 153,
    kStateMachineEnabled = 167,
    kStateMachineDisabled = 168,
    kAnalogInputs = 186,
    kAnalogComparators = 187,
    kCalibration = 194,
    kSpecialPasswordFlags = 209,
    kWeeklyAlarms = 224,
    kYearlyAlarms = 228,
    kClockYear = 230,
    kClockMonth = 231,
    kClockDay = 232,
    kClockTime = 233,
    kRealTimeClock = 234,

    // Printing
    kPrint = 189,
    kPrintCancel = 190,
    kPrinterSetup = 191,
    kSelectedPrinter = 192, // followed by the printer's name
    kPrintOrientations = 193,
    kLadderDiagram = 198,
    kStartRow = 199,
    kEndRow = 200,

    // Syntax check
    kMissingLink = 2,
    kNoUpperConnection = 4,
    kNoLowerConnection = 5,
    kCoilUsedMoreThanOnce = 35,     // after the coil's name
    kTimerInputMoreThanOnce = 56,   // after the timer's name
    kCounterInputMoreThanOnce = 57, // after the counter's name
    kAnalogComparatorLcdFormat = 185,
    kRisingEdgeNotValid = 226,
    kFallingEdgeNotValid = 227,

    // State machine table: the insert and delete questions are composed from three pieces
    kStateMachineDesigner = 113,
    kNextStateSuffix = 114, // ". State" after a next-state number
    kStateTSetRange = 115,
    kStateTMinRange = 116,
    kStateTMaxRange = 117, // followed by the unit's maximum, then kStateTMaxRangeEnd
    kStateTMaxRangeEnd = 118,
    kStateTSetRaised = 119,
    kStateTSetLowered = 120,
    kInsertState = 121,
    kDeleteState = 122,
    kDeleteStateRefused = 126,
    kInsertStateRefused = 130,
    kSmARstInfo = 133,
    kSmAJmpInfo = 134,
    kSmAPriorityInfo = 135,
    kSmBRstInfo = 136,
    kSmBJmpInfo = 137,
    kSmBPriorityInfo = 138,
    kResetStateOutputs = 139,
    kConditionPriorityInfo = 140,
    kSmAMenuUpdated = 142,    // after "Menu Designer; " and the list number
    kSmAMenuNotUpdated = 143, // after "Menu Designer; " and the list number; then the number
    kSmBMenuUpdated = 144,
    kSmBMenuNotUpdated = 145,
    kSmATimerInfo = 156,
    kSmBTimerInfo = 157,
    kSmAInputsInfo = 158,
    kSmBInputsInfo = 159,
    kInsertStateAt = 123,
    kInsertStateAndDelete = 124,
    kInsertStateEnd = 125,
    kDeleteStateAt = 127,
    kDeleteStateAndInsert = 128,
    kDeleteStateEnd = 129,

    // Ladder editing
    kDeleteLineQuestion = 18,
    kInsertLineQuestion = 19,
    kContactNotFound = 204,
    kCoilNotFound = 205,

    // Files
    kExitUnsavedQuestion = 20,
    kFileDamaged = 47,
    kNewUnsavedQuestion = 52,
    kOpenUnsavedQuestion = 53,
    kInvalidDeviceCode = 58,
    kFileVersionIs = 59, // followed by the version, then kFileVersionUnsupported
    kFileVersionUnsupported = 60,
    kImportV11Damaged = 66,
    kImportV11Done = 67,
    kFileDoesNotExist = 196, // after the quoted file name; both languages in one text
    kFileReadOnly = 197,     // after the quoted file name; both languages in one text
    kCannotSaveAsV22 = 244,  // followed by what version 2.2 lacks
    kOlderVersionConverted = 254,
    kInMenuDesigner = 256,
    kAndSeparator = 257,
    kInRuntimeScreens = 258,

    // Device link
    kCannotOpenPort = 33,
    kDeviceNoResponse = 34,
    kReviewWarningsQuestion = 55,
    kDownloadSuccessful = 61,
    kDeviceNotSupported = 62,
    kFirmwareMismatch = 63,
    kEraseQuestion = 64,
    kEraseSuccessful = 65,
    kModemConnected = 170,
    kCalibrationSaved = 195,
    kDeviceFirmwareIs = 203, // followed by the version, then kFirmwareMismatch
    kUnknownDeviceType = 210,
    kDeviceTypeIs = 211,      // followed by the model name, then kFirmwareVersionIs
    kFirmwareVersionIs = 212, // followed by the firmware version
    kResetQuestion = 213,
    kNoRtcHardwareQuestion = 247,
    kResetOffsetsQuestion = 248, // after the list of offsets
    kConfirmResetOffsets = 249,
    kDownloadCancelled = 250,
    kOffsetsReset = 251,
    kOffsetsUnchanged = 252,
    kNoRtcHardware = 253,

    // Parameter tables: window titles and the value messages of the numbered table
    kWrongTimeValue = 9,
    kTimerParameters = 26,
    kCounterParameters = 27,
    kDiscreteOutputNotes = 28,
    kDiscreteInputSettings = 29,
    kAuxiliaryRelaySettings = 30,
    kPasswordCharacters = 108,
    kFastInputCounterParameters = 160,
    kSystemSettings = 165,
    kTimerTickNotes = 169,
    kConfigurationFlagsPowerOnValues = 206,
    kConfigurationFlags = 207,
    kPasswordFlagSettings = 208,
    kCounterComparatorParameters = 149,
    kComparatorTable = 151,
    kComparatorPresets = 152,
    kAnalogInputParameters = 166,
    kAnalogComparatorParameters = 171,
    kComparatorHysteresisValues = 175,

    // Run-time screens and the menu designer
    kRunTimeScreens = 86,
    kScreenDurationRange = 87,
    kScreenNo = 88,  // followed by the number
    kSubScreen = 90, // after the page number
    kFlashingOnTime = 91,
    kFlashingOffTime = 92,
    kFlashTimeLimits = 93,
    kLcdBacklight = 94,
    kFlashTimeRange = 95,
    kIoScreenBacklight = 96,
    kScreenLadderComment = 97,
    kNumberOfLoops = 98,
    kLoopsRange = 99,
    kScreenPriority = 102,
    kMenuDesign = 106,
    kEndMarked = 109, // after the item number
    kInsertMenuLineQuestion = 110,
    kInsertMenuLineRefused = 111,
    kDeleteMenuLineQuestion = 112,
    kDegreeSignHint = 188,
    kPasswordCharactersNote = 201,
    kReservedLevel3Password = 202,
    kReservedPasswordsInfo = 255,

    // The editor's own file messages (file_messages.h composes them, naming the file)
    kFileNotRead = 1000,         // the file and the system's reason
    kFileNotWritten = 1001,      // the file and the system's reason; the file is as it was
    kNotARegularFile = 1002,     // a directory, device, FIFO or socket was not written over
    kReplaceFileQuestion = 1003, // a new project over an existing file, kept as the backup
    kGuideNotOpened = 1004,      // F1 found no browser: the guide page's path
    kDeviceReset = 1005,         // `ziru reset` has made the relay reboot
};

constexpr int MessageNumber(MessageId id)
{
    return static_cast<int>(id);
}

} // namespace ziru
