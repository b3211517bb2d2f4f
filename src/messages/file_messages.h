// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The editor's own messages about files, in both languages. Each names the file as the
// user gave it and, where the system refused something, the system's reason in the
// message's language. Results are UTF-8; names are passed as the caller shows them.
namespace ziru {

// What stands at a name that a writer will not write over.
enum class SpecialFileKind { Directory, Device, Fifo, Socket, Other };

// The system's reason for an errno value: "Permission denied" / "Erişim izni yok".
// Values without a Turkish text of their own give the system's text with the number.
std::string SystemErrorText(int error, bool english);

// kFileNotRead: "\"<name>\" could not be read: <reason>."
std::string FileNotReadText(std::string_view name, int error, bool english);
// kFileNotWritten: "\"<name>\" could not be written: <reason>. The file was left as it was."
std::string FileNotWrittenText(std::string_view name, int error, bool english);
// kNotARegularFile: "\"<name>\" is a device, not a regular file: nothing was written."
std::string NotARegularFileText(std::string_view name, SpecialFileKind kind, bool english);
// kReplaceFileQuestion: "\"<name>\" already exists. ... kept as \"<backup>\"."
std::string ReplaceFileQuestionText(std::string_view name, std::string_view backup, bool english);

} // namespace ziru
