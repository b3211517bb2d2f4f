// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/file_messages.h"

#include "messages/bilingual_text.h"

#include <array>
#include <cerrno>
#include <cstring>

namespace ziru {

namespace {

// Pairs an errno value with its text in both languages. kReasons below holds 22 entries, exactly
// its declared size, so it has no empty trailing entries. SystemErrorText searches the table in
// order.
struct SystemReason
{
    int error;
    BilingualText text;
};

// The reasons a user meets when opening and saving files. The English texts are the
// system's own, so that they read the same whatever the process's locale.
constexpr std::array<SystemReason, 22> kReasons{{
    {EACCES, {"Permission denied", "Erişim izni yok"}},
    {EPERM, {"Operation not permitted", "İşleme izin verilmiyor"}},
    {ENOENT, {"No such file or directory", "Böyle bir dosya ya da klasör yok"}},
    {EISDIR, {"Is a directory", "Bu bir klasör"}},
    {ENOTDIR, {"Not a directory", "Klasör değil"}},
    {ENOSPC, {"No space left on device", "Aygıtta yer kalmadı"}},
    {EDQUOT, {"Disk quota exceeded", "Disk kotası aşıldı"}},
    {EROFS, {"Read-only file system", "Salt okunur dosya sistemi"}},
    {EFBIG, {"File too large", "Dosya çok büyük"}},
    {EIO, {"Input/output error", "Giriş/çıkış hatası"}},
    {ENAMETOOLONG, {"File name too long", "Dosya adı çok uzun"}},
    {ELOOP, {"Too many levels of symbolic links", "Çok fazla sembolik bağlantı düzeyi"}},
    {EEXIST, {"File exists", "Dosya zaten var"}},
    {EBUSY, {"Device or resource busy", "Aygıt ya da kaynak meşgul"}},
    {ETXTBSY, {"Text file busy", "Dosya kullanımda"}},
    {EMFILE, {"Too many open files", "Çok fazla açık dosya var"}},
    {ENFILE, {"Too many open files in system", "Sistemde çok fazla açık dosya var"}},
    {ENXIO, {"No such device or address", "Böyle bir aygıt ya da adres yok"}},
    {ENODEV, {"No such device", "Böyle bir aygıt yok"}},
    {EINVAL, {"Invalid argument", "Geçersiz bağımsız değişken"}},
    {EXDEV, {"Invalid cross-device link", "Dosya sistemleri arasında geçersiz bağlantı"}},
    {ENOMEM, {"Cannot allocate memory", "Bellek ayrılamadı"}},
}};

std::string Quoted(std::string_view name)
{
    return "\"" + std::string(name) + "\"";
}

std::string_view KindText(SpecialFileKind kind, bool english)
{
    // Other falls through to the generic text after the switch, as would any value outside the
    // enumerators.
    switch (kind) {
    case SpecialFileKind::Directory:
        return english ? "a directory" : "bir klasör";
    case SpecialFileKind::Device:
        return english ? "a device" : "bir aygıt";
    case SpecialFileKind::Fifo:
        return english ? "a named pipe (FIFO)" : "bir adlandırılmış boru (FIFO)";
    case SpecialFileKind::Socket:
        return english ? "a socket" : "bir soket";
    case SpecialFileKind::Other:
        break;
    }
    return english ? "a special file" : "özel bir dosya";
}

} // namespace

std::string SystemErrorText(int error, bool english)
{
    // The search is linear, and the first entry whose errno equals `error` wins.
    for (const SystemReason &reason : kReasons) {
        if (reason.error == error) {
            return std::string(reason.text.in(english));
        }
    }
    // Values missing from the table fall back to std::strerror, whose text comes from the C
    // library. English shows it bare, while Turkish wraps it as "Sistem hatası <n> (<text>)".
    const std::string system = std::strerror(error);
    return english ? system : "Sistem hatası " + std::to_string(error) + " (" + system + ")";
}

std::string FileNotReadText(std::string_view name, int error, bool english)
{
    const std::string reason = SystemErrorText(error, english);
    // The reason comes from SystemErrorText in the same language. The sentence ends with a full
    // stop after it.
    return english ? Quoted(name) + " could not be read: " + reason + "."
                   : Quoted(name) + " dosyası okunamadı: " + reason + ".";
}

std::string FileNotWrittenText(std::string_view name, int error, bool english)
{
    const std::string reason = SystemErrorText(error, english);
    // Both languages add that the file was left as it was after the reason.
    return english ? Quoted(name) + " could not be written: " + reason +
                         ". The file was left as it was."
                   : Quoted(name) + " dosyası yazılamadı: " + reason +
                         ". Dosya olduğu gibi bırakıldı.";
}

std::string NotARegularFileText(std::string_view name, SpecialFileKind kind, bool english)
{
    // KindText returns a phrase with its article, so the English sentence reads "is a device, not
    // a regular file".
    const std::string_view what = KindText(kind, english);
    return english ? Quoted(name) + " is " + std::string(what) +
                         ", not a regular file: nothing was written."
                   : Quoted(name) + " " + std::string(what) +
                         ", normal bir dosya değil: hiçbir şey yazılmadı.";
}

std::string ReplaceFileQuestionText(std::string_view name, std::string_view backup, bool english)
{
    // The backup name is quoted the same way as the file name.
    return english ? Quoted(name) +
                         " already exists. Do you want to replace it with a new "
                         "project? The present file will be kept as " +
                         Quoted(backup) + "."
                   : Quoted(name) +
                         " dosyası zaten var. Yerine yeni bir proje yazılsın mı? "
                         "Mevcut dosya " +
                         Quoted(backup) + " olarak saklanacak.";
}

} // namespace ziru
