// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/script_reader.h"

#include "model/keystream.h"
#include "model/ladder_procedures.h"
#include "model/operands.h"
#include "model/text_codec.h"
#include "sim/sim_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace ziru {

using namespace script;

namespace {

// A line that cannot be read: the reason.
struct LineError
{
    std::string why;
};

// `why` gives the reason, built only for a line that fails.
template <typename Why> void Require(bool condition, const Why &why)
{
    // Require takes a callable so that the message, with its string concatenation, is built only
    // when the check fails. The throw unwinds out of whichever command reader called it and lands
    // in ReadLine's catch.
    if (!condition) {
        throw LineError{why()};
    }
}

// A project file starts with its magic number, least significant byte first.
bool StartsLikeAProjectFile(std::string_view text)
{
    // Text shorter than four bytes cannot hold the magic number, so a short script is never taken
    // for a project file. Each byte is read as unsigned char so that bytes above 0x7F compare
    // equal to the masked magic bytes.
    return text.size() >= 4 && static_cast<unsigned char>(text[0]) == (kFileMagic & 0xFF) &&
           static_cast<unsigned char>(text[1]) == ((kFileMagic >> 8) & 0xFF) &&
           static_cast<unsigned char>(text[2]) == ((kFileMagic >> 16) & 0xFF) &&
           static_cast<unsigned char>(text[3]) == ((kFileMagic >> 24) & 0xFF);
}

// The LCD right-aligns its values: "  12".
std::string_view WithoutLeadingBlanks(std::string_view text)
{
    // Only spaces are stripped, so tabs and trailing blanks stay part of the text.
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    return text;
}

std::string Hex(unsigned byte)
{
    char text[8];
    // The byte is masked first, so at most "0xFF" and its NUL are written, well inside the 8-byte
    // buffer; for example, 7 gives "0x07".
    std::snprintf(text, sizeof text, "0x%02X", byte & 0xFFu);
    return text;
}

} // namespace

// The model is only referenced, so it must outlive the reader: ExpectRemaining looks up each
// timer's unit in it.
ScriptReader::ScriptReader(const ProjectModel &model, bool english)
    : model_(model), english_(english)
{
}

std::string ScriptReader::Say(std::string english, std::string turkish) const
{
    // Callers always build both texts, but they do so inside Require's message callable, so the
    // work happens only for a line that fails.
    return english_ ? std::move(english) : std::move(turkish);
}

SimulationScript ScriptReader::Read(std::string_view text)
{
    if (IsNotAScript(text)) {
        return std::move(script_);
    }
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    if (text.starts_with(kUtf8Mark)) {
        text.remove_prefix(kUtf8Mark.size());
    }
    // Texts in quotes are compared in UTF-8; a script saved by a Turkish Windows editor is
    // Windows-1254.
    const std::string utf8 = IsUtf8(text) ? std::string(text) : Cp1254ToUtf8(text);
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string::npos) {
            end = utf8.size();
        }
        ReadLine(++lineNumber, std::string_view(utf8).substr(start, end - start));
        start = end + 1;
    }
    // The collected script is moved out, so a reader is meant for one Read.
    return std::move(script_);
}

// A NUL byte never stands in a text (a project file holds many); a project file is named
// as such, since giving it in place of the script is the likely slip.
bool ScriptReader::IsNotAScript(std::string_view text)
{
    // The project-file test comes first: a project file also holds NUL bytes, and this message
    // names the slip more exactly. Read calls this before any line is read, so errors is empty on
    // entry and the result says whether this check added one.
    if (StartsLikeAProjectFile(text)) {
        script_.errors.push_back({0, Say("this is a project file, not a simulation script",
                                         "bu bir proje dosyası, simülasyon betiği değil")});
    } else if (text.find('\0') != std::string_view::npos) {
        script_.errors.push_back({0, Say("this is not text: it holds NUL bytes",
                                         "bu bir metin değil: NUL baytları içeriyor")});
    }
    return !script_.errors.empty();
}

void ScriptReader::ReadLine(int lineNumber, std::string_view line)
{
    // expected_ is cleared for every line, so a command that is not an expectation is stored with
    // an empty name and isExpectation() is false for it. Expectation readers set it only after all
    // their checks pass.
    expected_.clear();
    try {
        const std::optional<unsigned> control = ControlCharacter(line);
        // The message callable runs only when control has a value; value_or just keeps it from
        // throwing.
        Require(!control, [&] {
            return Say("the line holds the control character " + Hex(control.value_or(0)) +
                           ": a script is text",
                       "satırda " + Hex(control.value_or(0)) +
                           " denetim karakteri var: betik metindir");
        });
        Tokens tokens;
        std::string error;
        // Any tokenizer failure is reported here as an unterminated quote.
        Require(Tokenize(line, tokens, error), [&] {
            return Say("unterminated quoted text", "tırnaklı metnin sonunda tırnak yok");
        });
        // A line without words adds neither a command nor an error, but its number was still
        // counted, so later lines keep their true numbers.
        if (tokens.empty()) {
            return;
        }
        script::Action action = ReadCommand(tokens);
        // The command is stored only after its reader returned without throwing, so a failing line
        // never leaves a half-built command.
        script_.commands.push_back({lineNumber, std::move(action), expected_});
    } catch (const LineError &e) {
        // Reading goes on with the next line, so one pass collects every unreadable line of the
        // script.
        script_.errors.push_back({lineNumber, e.why});
    }
}

script::Action ScriptReader::ReadCommand(const Tokens &t)
{
    struct Command
    {
        std::string_view name;
        script::Action (ScriptReader::*read)(const Tokens &);
    };
    // The names are matched exactly and case-sensitively by a linear search; t[0] always exists
    // because ReadLine skips lines with no words.
    static constexpr Command kCommands[] = {
        {"tick", &ScriptReader::Tick},     {"wait", &ScriptReader::Wait},
        {"set", &ScriptReader::Set},       {"press", &ScriptReader::Press},
        {"click", &ScriptReader::Click},   {"pswd", &ScriptReader::Pswd},
        {"analog", &ScriptReader::Analog}, {"clock", &ScriptReader::Clock},
        {"expect", &ScriptReader::Expect}, {"print", &ScriptReader::Print},
    };
    const std::string &name = t[0].text;
    const auto command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                      [&name](const Command &c) { return c.name == name; });
    Require(command != std::end(kCommands),
            [&] { return Say("unknown command " + name, "bilinmeyen komut " + name); });
    return (this->*command->read)(t);
}

script::Action ScriptReader::Tick(const Tokens &t)
{
    Require(t.size() <= 2, [&] { return Say("usage: tick [N]", "kullanım: tick [N]"); });
    // A bare `tick` passes a single tick.
    if (t.size() == 1) {
        return PassTime{1};
    }
    const std::optional<long long> n = ParseInteger(t[1].text);
    // The cap is 100000000 ticks of 100 ms, which is 10000000 seconds. A count of 0 is accepted
    // and passes no time.
    Require(n && *n >= 0 && *n <= 100'000'000, [&] {
        return Say("tick count must be 0..100000000", "tick sayısı 0..100000000 olmalı");
    });
    return PassTime{*n};
}

script::Action ScriptReader::Wait(const Tokens &t)
{
    Require(t.size() == 2, [&] {
        return Say("usage: wait SECONDS | wait Nm | wait Nh | wait Nd",
                   "kullanım: wait SANİYE | wait Nm | wait Nh | wait Nd");
    });
    // WaitTicks does the unit conversion and limit check; any failure ends in the one message
    // below.
    const std::optional<std::int64_t> ticks = WaitTicks(t[1].text);
    Require(ticks.has_value(), [&] {
        return Say("a wait is a number of seconds, or of minutes (m), hours (h) or days (d), "
                   "up to 1000000 hours",
                   "bekleme bir saniye sayısıdır ya da dakika (m), saat (h) veya gün (d) sayısı; "
                   "en çok 1000000 saat");
    });
    return PassTime{*ticks};
}

script::Action ScriptReader::Set(const Tokens &t)
{
    Require(t.size() == 3,
            [&] { return Say("usage: set DInN|KeyN on|off", "kullanım: set DInN|KeyN on|off"); });
    // InputOperand checks the operand before on/off is read, so a line with both words wrong
    // reports the operand.
    const PressInput input = InputOperand(t[1].text);
    return HoldInput{input.group, input.index, OnOff(t[2].text)};
}

script::Action ScriptReader::Press(const Tokens &t)
{
    Require(t.size() == 2,
            [&] { return Say("usage: press DInN|KeyN", "kullanım: press DInN|KeyN"); });
    // The PressInput from InputOperand is returned as the command itself.
    return InputOperand(t[1].text);
}

script::Action ScriptReader::Click(const Tokens &t)
{
    Require(t.size() == 2,
            [&] { return Say("usage: click DQN|AuxN", "kullanım: click DQN|AuxN"); });
    const std::optional<OperandRef> op = ParseOperand(t[1].text);
    // Coil forms are refused: only the plain DQ or Aux operand can be clicked.
    Require(op && !op->coil && (op->kind == kDQ || op->kind == kAux), [&] {
        return Say("click needs DQ1..DQ20 or Aux1..Aux48, got " + t[1].text,
                   "click DQ1..DQ20 ya da Aux1..Aux48 ister, yazılan " + t[1].text);
    });
    return ClickOutput{op->kind, op->index};
}

script::Action ScriptReader::Pswd(const Tokens &t)
{
    Require(t.size() == 2, [&] { return Say("usage: pswd N", "kullanım: pswd N"); });
    const std::optional<long long> n = ParseInteger(t[1].text);
    // The flag is 1..kPasswordFlags, which the message gives as 1..4.
    Require(n && *n >= 1 && *n <= kPasswordFlags,
            [&] { return Say("password flag must be 1..4", "parola bayrağı 1..4 olmalı"); });
    return PressPassword{int(*n)};
}

script::Action ScriptReader::Analog(const Tokens &t)
{
    Require(t.size() == 3, [&] {
        return Say("usage: analog PTCN DEGREES | analog AnInN VOLTS",
                   "kullanım: analog PTCN DERECE | analog AnInN VOLT");
    });
    const std::string &name = t[1].text;
    // The value is parsed before the name is looked at, so a bad number is reported even when the
    // name is also wrong.
    const std::optional<double> v = ParseNumber(t[2].text);
    Require(v.has_value(), [&] {
        return Say("expected a number, got " + t[2].text, "bir sayı olmalı, yazılan " + t[2].text);
    });
    // Only a four-character name starting with "PTC" or "ptc" is taken as a PTC. Every other name,
    // "Ptc1" included, goes to MoveAnalogInput, whose message lists all three accepted names.
    if (name.size() == 4 && (name.compare(0, 3, "PTC") == 0 || name.compare(0, 3, "ptc") == 0)) {
        return MovePtc(name, *v);
    }
    return MoveAnalogInput(name, *v);
}

script::Action ScriptReader::Clock(const Tokens &t)
{
    // With two words only `run` and `stop` are accepted. Any three-word form is read as a date and
    // a time.
    const bool runOrStop = t.size() == 2 && (t[1].text == "run" || t[1].text == "stop");
    Require(t.size() == 3 || runOrStop, [&] {
        return Say("usage: clock YYYY-MM-DD HH:MM | clock run | clock stop",
                   "kullanım: clock YYYY-AA-GG SS:DD | clock run | clock stop");
    });
    if (t.size() == 3) {
        return SetClock(t[1].text, t[2].text);
    }
    return RunClock{t[1].text == "run"};
}

script::Action ScriptReader::Expect(const Tokens &t)
{
    struct Form
    {
        std::string_view what;
        script::Action (ScriptReader::*read)(const Tokens &);
    };
    static constexpr Form kForms[] = {
        {"screen", &ScriptReader::ExpectScreen},       {"lcd", &ScriptReader::ExpectLcd},
        {"backlight", &ScriptReader::ExpectBacklight}, {"SmA", &ScriptReader::ExpectState},
        {"SmB", &ScriptReader::ExpectState},
    };
    // This check guarantees that t[1] exists for every expect form below.
    Require(t.size() >= 2, [&] {
        return Say("usage: expect OPERAND on|off | expect CntN count V | "
                   "expect TmrN remaining V | expect SmA|SmB state S | "
                   "expect screen N | expect lcd \"LINE1\" \"LINE2\" | "
                   "expect backlight on|off",
                   "kullanım: expect OPERAND on|off | expect CntN count V | "
                   "expect TmrN remaining V | expect SmA|SmB state S | "
                   "expect screen N | expect lcd \"SATIR1\" \"SATIR2\" | "
                   "expect backlight on|off");
    });
    const std::string &what = t[1].text;
    const auto form = std::find_if(std::begin(kForms), std::end(kForms),
                                   [&what](const Form &f) { return f.what == what; });
    // The lookup is case-sensitive, so "sma" and any other word not listed are read as an operand.
    // SmA and SmB share one reader, which tells them apart by t[1].
    return (this->*(form != std::end(kForms) ? form->read : &ScriptReader::ExpectOperand))(t);
}

script::Action ScriptReader::Print(const Tokens &t)
{
    Require(t.size() == 1, [&] { return Say("usage: print", "kullanım: print"); });
    return PrintState{};
}

script::Action ScriptReader::ExpectScreen(const Tokens &t)
{
    Require(t.size() == 3,
            [&] { return Say("usage: expect screen N", "kullanım: expect screen N"); });
    const std::optional<long long> n = ParseInteger(t[2].text);
    // The report names the expectation by the number as written, not by its parsed value.
    Require(n && *n >= -1 && *n <= 32,
            [&] { return Say("screen must be -1..32", "ekran -1..32 olmalı"); });
    expected_ = "screen " + t[2].text;
    return script::ExpectScreen{int(*n)};
}

script::Action ScriptReader::ExpectLcd(const Tokens &t)
{
    // Both lines must be quoted words, so a line with blanks or an empty line can be written.
    Require(t.size() == 4 && t[2].quoted && t[3].quoted, [&] {
        return Say("usage: expect lcd \"LINE1\" \"LINE2\"",
                   "kullanım: expect lcd \"SATIR1\" \"SATIR2\"");
    });
    script::ExpectLcd lcd{LcdLine(t[2].text), LcdLine(t[3].text)};
    // The report shows the padded lines converted back to UTF-8, so expected and found LCD text
    // have the same width.
    expected_ = "lcd " + Quoted(Cp1254ToUtf8(lcd.line1)) + " " + Quoted(Cp1254ToUtf8(lcd.line2));
    return lcd;
}

// A line shorter than the LCD is compared as the LCD shows it: padded with blanks. The
// line is kept in the LCD's Windows-1254 bytes, one a column.
std::string ScriptReader::LcdLine(const std::string &text)
{
    // The Windows-1254 check runs before the conversion, because the conversion needs every
    // character to have a byte.
    Require(FitsCp1254(text), [&] {
        return Say("the LCD cannot show every character of " + Quoted(text),
                   "LCD " + Quoted(text) + " metninin her karakterini gösteremez");
    });
    std::string line = Utf8ToCp1254(text);
    // The length is counted in Windows-1254 bytes, one per column. For example, "Sıcaklık" is 10
    // bytes in UTF-8 but 8 columns, so it fits.
    Require(line.size() <= std::size_t(kLcdColumns), [&] {
        return Say("an LCD line has at most 16 characters, " + Quoted(text) + " has " +
                       std::to_string(line.size()),
                   "bir LCD satırı en çok 16 karakterdir, " + Quoted(text) + " " +
                       std::to_string(line.size()) + " karakter");
    });
    // A shorter line is padded with blanks to full width: "ON" becomes "ON" followed by 14 blanks,
    // and is compared that way.
    line.resize(std::size_t(kLcdColumns), ' ');
    return line;
}

script::Action ScriptReader::ExpectBacklight(const Tokens &t)
{
    Require(t.size() == 3, [&] {
        return Say("usage: expect backlight on|off", "kullanım: expect backlight on|off");
    });
    const bool on = OnOff(t[2].text);
    expected_ = "backlight " + t[2].text;
    return script::ExpectBacklight{on};
}

script::Action ScriptReader::ExpectState(const Tokens &t)
{
    const std::string &what = t[1].text;
    // t[1] can be read before the size check because Expect already required at least two words.
    Require(t.size() == 4 && t[2].text == "state", [&] {
        return Say("usage: expect SmA|SmB state S", "kullanım: expect SmA|SmB state S");
    });
    const std::optional<long long> n = ParseInteger(t[3].text);
    Require(n && *n >= 1 && *n <= kStateCount,
            [&] { return Say("state must be 1..48", "durum 1..48 olmalı"); });
    expected_ = what + " state " + t[3].text;
    // Any name that reached this reader and is not "SmA" is SmB, machine 1.
    return script::ExpectState{what == "SmA" ? 0 : 1, int(*n)};
}

script::Action ScriptReader::ExpectOperand(const Tokens &t)
{
    const std::string &what = t[1].text;
    const std::optional<OperandRef> op = ParseOperand(what);
    Require(op.has_value(),
            [&] { return Say("unknown operand " + what, "bilinmeyen operand " + what); });
    // Three words mean on/off, and that form is allowed for every operand.
    if (t.size() == 3) {
        const bool on = OnOff(t[2].text);
        expected_ = what + " " + t[2].text;
        return script::ExpectOperand{*op, on};
    }
    Require(t.size() == 4, [&] {
        return Say("usage: expect OPERAND on|off", "kullanım: expect OPERAND on|off");
    });
    if (op->kind == kCnt && !op->coil && t[2].text == "count") {
        const std::optional<long long> v = ParseInteger(t[3].text);
        // Negative counts are accepted; the value only has to fit the int32 the counter is
        // compared against.
        Require(v && *v >= INT32_MIN && *v <= INT32_MAX, [&] {
            return Say("expected a number, got " + t[3].text,
                       "bir sayı olmalı, yazılan " + t[3].text);
        });
        expected_ = what + " count " + t[3].text;
        return ExpectCount{op->index, std::int32_t(*v)};
    }
    // Every other four-word form ends here: only a plain Tmr with `remaining` is left.
    Require(op->kind == kTmr && !op->coil && t[2].text == "remaining", [&] {
        return Say("expected CntN count V or TmrN remaining V",
                   "CntN count V ya da TmrN remaining V olmalı");
    });
    return ExpectRemaining(t, op->index);
}

// The value in the timer's time form, as `ziru show` and the LCD show it, or as a plain
// number of the unit's steps.
script::Action ScriptReader::ExpectRemaining(const Tokens &t, int timer)
{
    // The timer index comes from the parsed operand and is 1-based, so the model's array is
    // indexed with timer - 1.
    const std::int32_t unit = model_.Timers[timer - 1].TimeUnit;
    const std::string &text = t[3].text;
    script::ExpectRemaining expect{timer, 0, false, unit};
    // The time form is tried first. If it fails, the text is read as a plain number of the unit's
    // steps, with leading blanks stripped so that a right-aligned value copied from the LCD, such
    // as "  12", still reads.
    if (const std::optional<std::int32_t> time = ParseTimeForm(unit, text)) {
        expect.remaining = *time;
        expect.timeForm = true;
    } else {
        const std::optional<long long> v = ParseInteger(WithoutLeadingBlanks(text));
        const std::string form = FormatValue(unit, 0);
        // The unit's form for zero, as FormatValue writes it, picks the message: it is quoted as
        // an example only when it holds '.' or ':'.
        const bool plainForm = form.find_first_of(".:") == std::string::npos;
        Require(v && *v >= 0 && *v <= INT32_MAX, [&] {
            return plainForm ? Say(t[1].text + "'s remaining time is a number, got " + text,
                                   t[1].text + " kalan süresi bir sayıdır, yazılan " + text)
                             : Say(t[1].text + "'s remaining time is written as " + form +
                                       " or as a number, got " + text,
                                   t[1].text + " kalan süresi " + form +
                                       " biçiminde ya da sayı olarak yazılır, yazılan " + text);
        });
        expect.remaining = std::int32_t(*v);
    }
    // A quoted value is quoted again, so the report shows it as the script wrote it.
    expected_ = t[1].text + " remaining " + (t[3].quoted ? Quoted(text) : text);
    return expect;
}

script::PressInput ScriptReader::InputOperand(const std::string &text)
{
    const std::optional<OperandRef> op = ParseOperand(text);
    Require(op && !op->coil && (op->kind == kDIn || op->kind == kKey), [&] {
        return Say("expected DIn1..DIn28 or Key1..Key3, got " + text,
                   "DIn1..DIn28 ya da Key1..Key3 olmalı, yazılan " + text);
    });
    // Only two groups are possible here, so any operand that is not a DIn is a Key.
    return {op->kind == kDIn ? InputGroup::kDiscreteInputs : InputGroup::kKeys, op->index};
}

bool ScriptReader::OnOff(const std::string &text)
{
    const std::optional<bool> on = ParseOnOff(text);
    Require(on.has_value(), [&] {
        return Say("expected on or off, got " + text, "on ya da off olmalı, yazılan " + text);
    });
    return *on;
}

script::Action ScriptReader::MovePtc(const std::string &name, double degrees)
{
    // name[3] is the digit after "PTC". A character that is not a digit gives a value outside 1..2
    // and is refused.
    const int n = name[3] - '0';
    Require(n == 1 || n == 2, [&] {
        return Say("expected PTC1 or PTC2, got " + name,
                   "PTC1 ya da PTC2 olmalı, yazılan " + name);
    });
    // Fractions are refused: 20.5 fails, while 20.0 passes and is stored as 20.
    Require(degrees == std::floor(degrees) && degrees >= -50 && degrees <= 150, [&] {
        return Say("PTC degrees must be a whole number -50..150",
                   "PTC derecesi -50..150 arası bir tam sayı olmalı");
    });
    return script::MovePtc{n, int(degrees)};
}

script::Action ScriptReader::MoveAnalogInput(const std::string &name, double volts)
{
    Require(name.size() == 5 &&
                (name.compare(0, 4, "AnIn") == 0 || name.compare(0, 4, "anin") == 0),
            [&] {
                return Say("expected PTC1, PTC2 or AnIn1..AnIn4, got " + name,
                           "PTC1, PTC2 ya da AnIn1..AnIn4 olmalı, yazılan " + name);
            });
    // name[4] is the digit after "AnIn"; it must be 1..kAnalogInputs.
    const int n = name[4] - '0';
    Require(n >= 1 && n <= kAnalogInputs, [&] {
        return Say("expected AnIn1..AnIn4, got " + name, "AnIn1..AnIn4 olmalı, yazılan " + name);
    });
    const double tenths = volts * 10;
    // The 1e-6 tolerance absorbs floating-point error. For 0.3 V, tenths comes out as
    // 3.0000000000000004, which passes and rounds to 3. For 10.05 V, tenths is 100.5: it is
    // off-step and above 100, so it fails.
    Require(tenths >= -1e-6 && tenths <= 100 + 1e-6 &&
                std::fabs(tenths - std::round(tenths)) < 1e-6,
            [&] {
                return Say("volts must be 0.0..10.0 in steps of 0.1",
                           "volt 0.1 adımlarla 0.0..10.0 olmalı");
            });
    return script::MoveAnalogInput{n, int(std::lround(tenths))};
}

script::Action ScriptReader::SetClock(const std::string &date, const std::string &time)
{
    const auto field = [](const std::string &text, std::size_t pos, std::size_t len) {
        return ParseInteger(std::string_view(text).substr(pos, len));
    };
    // Fixed positions: the date must be exactly 10 characters with '-' at 4 and 7, and the time
    // exactly 5 with ':' at 2.
    Require(date.size() == 10 && date[4] == '-' && date[7] == '-', [&] {
        return Say("expected a date YYYY-MM-DD, got " + date,
                   "YYYY-AA-GG biçiminde bir tarih olmalı, yazılan " + date);
    });
    Require(time.size() == 5 && time[2] == ':', [&] {
        return Say("expected a time HH:MM, got " + time,
                   "SS:DD biçiminde bir saat olmalı, yazılan " + time);
    });
    const auto year = field(date, 0, 4), month = field(date, 5, 2), day = field(date, 8, 2);
    const auto hour = field(time, 0, 2), minute = field(time, 3, 2);
    // The year range ends at 2099, the last year of the simulated clock's calendar.
    Require(year && *year >= 2009 && *year <= 2099,
            [&] { return Say("year must be 2009..2099", "yıl 2009..2099 olmalı"); });
    Require(month && *month >= 1 && *month <= 12,
            [&] { return Say("month must be 1..12", "ay 1..12 olmalı"); });
    // Here the day is checked only against 1..31, not against the length of its month.
    Require(day && *day >= 1 && *day <= 31,
            [&] { return Say("day must be 1..31", "gün 1..31 olmalı"); });
    Require(hour && *hour >= 0 && *hour <= 23 && minute && *minute >= 0 && *minute <= 59,
            [&] { return Say("time must be 00:00..23:59", "saat 00:00..23:59 olmalı"); });
    // The time is stored as minutes since midnight: 13:45 gives 13 * 60 + 45 = 825.
    return script::SetClock{int(*year), int(*month), int(*day), int(*hour * 60 + *minute)};
}

} // namespace ziru
