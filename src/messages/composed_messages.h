// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/message_id.h"

#include <cstdint>
#include <string>
#include <string_view>

// Messages that carry values: a table entry or two with the values placed between them,
// in the order each language reads. Callers pass the values; they never glue entries.
// Every result is UTF-8; names and versions are passed as the caller shows them.
namespace ziru {

// "The version of the file that you want to load is <version>. This editor does not ..."
std::string FileVersionRefusedText(std::string_view version, bool english);
// "Can not save as Ver 2.2. The following ...: <missing>."
std::string CannotSaveAsV22Text(std::string_view missing, bool english);
// "\"<name>\" dosyası bulunamadı... / file does not exist..."
std::string FileDoesNotExistText(std::string_view name, bool english);
// "\"<name>\" dosyası \"salt okunur\" ... / File is \"read only\" ..."
std::string FileReadOnlyText(std::string_view name, bool english);

// "Device firmware version is <major>.<minor> .Device firmware version mismatch ..."
std::string FirmwareMismatchText(std::uint16_t firmware, bool english);
// "Can not open COM port..." and, each on a line of its own, the port's path with the system's
// reason (when there is one) and, when the system denied access, that the user must be in
// the group that owns the device (`group`, when known; dialout on Debian).
std::string CannotOpenPortText(std::string_view path, std::string_view reason, bool deniedAccess,
                               std::string_view group, bool english);
// The relay has been reset (`ziru reset`).
std::string DeviceResetText(bool english);
// "Device Type: <model>, Firmware Version: <major>.<minor>"
std::string DeviceIdentifiedText(std::string_view modelName, std::uint16_t firmware, bool english);
// "<offsets>; Analog input(s) have pre-entered NON-ZERO OFFSET value(s) ..."
std::string ResetOffsetsQuestionText(std::string_view offsets, bool english);
// A value that does not fit its field of the device memory: the field, the value and the
// range it must lie in.
std::string RangeErrorText(std::string_view field, std::int64_t value, std::int64_t low,
                           std::int64_t high, bool english);

// "<coil>, can not be used more then once as an output coil ..." and the timer and counter
// input forms (kCoilUsedMoreThanOnce, kTimerInputMoreThanOnce, kCounterInputMoreThanOnce).
std::string UsedMoreThanOnceText(std::string_view what, MessageId message, bool english);

// "Active Screen No: <n>"
std::string ActiveScreenText(int screen, bool english);
// "  State No: <state> / Enabled  " for a state machine's group on the simulation panel.
std::string StateMachineStateText(int state, bool enabled, bool english);

// The state machine table's questions: insert a state at `line` (the last state is
// dropped), or delete the state at `line` (an empty state is added at the end).
// `lastLine` is the number of the state line that is dropped or added.
std::string InsertStateQuestionText(int line, int lastLine, bool english);
std::string DeleteStateQuestionText(int line, int lastLine, bool english);

// The editor's own messages beside the table: the clipboard of ladder lines and the
// recovery copy.
// "The clipboard holds no ladder lines that can be pasted (<reason>)."
std::string PasteInvalidText(std::string_view reason, bool english);
// Lines holding content would be pushed past line 256.
std::string PasteNoRoomText(int lineCount, bool english);
// "A recovery copy of <project> saved at <time> was found ... Open it?"
std::string RecoveryOfferText(std::string_view project, std::string_view time, bool english);
// The recovery copy could not be opened; it stays where it is.
std::string RecoveryFailedText(std::string_view path, bool english);

// kGuideNotOpened: no browser opened the user guide's page for F1; the page's path.
std::string GuideNotOpenedText(std::string_view page, bool english);

// Replacing an operand everywhere (Edit > Replace Operand, `ziru replace`); every refusal
// ends with "Nothing was changed.".
// "\"<name>\" is not an operand of the LX7 relay."
std::string UnknownOperandText(std::string_view name, bool english);
// "<from> is used nowhere ..." and "<from> would replace itself ...".
std::string OperandNotUsedText(std::string_view from, bool english);
std::string SameOperandText(std::string_view from, bool english);
// Why a place cannot take the replacement: it is a contact and the replacement cannot be
// one, a coil and the replacement cannot be one, a coil whose type (`detail`, its caption)
// the replacement's coils lack, an edge contact and the replacement has no edges, or a
// parameter field that takes only operands named `detail` ("Cnt", "SmAIn").
enum class ReplaceConflict { NotAContact, NotACoil, CoilType, NoEdge, FieldKind };
std::string ReplaceConflictText(std::string_view place, std::string_view from, std::string_view to,
                                ReplaceConflict conflict, std::string_view detail, bool english);

// File > Recent Files: the chosen file is gone and leaves the list.
std::string RecentFileMissingText(std::string_view path, bool english);

} // namespace ziru
