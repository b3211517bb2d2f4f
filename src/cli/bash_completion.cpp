// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/bash_completion.h"

#include <cctype>
#include <string_view>
#include <vector>

namespace ziru::cli {

namespace {

// The completion script runs in the user's shell; names go in as single-quoted words.
std::string Quoted(std::string_view text)
{
    // Each single quote becomes '\'' (close the quote, add an escaped quote, reopen), and
    // everything else stays literal. Example: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::string Joined(const std::vector<std::string> &words)
{
    std::string text;
    for (const std::string &word : words) {
        // Joins with single spaces and no leading space; an empty vector gives an empty string.
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

// A bash `case` whose arms are kept in the order their results first appear; patterns
// that give the same result share one arm.
class CaseTable
{
public:
    // A pattern whose result matches an earlier arm joins that arm; otherwise a new arm is added
    // at the end. The quoting makes bash match each pattern literally, not as a glob.
    void add(const std::string &pattern, const std::string &result)
    {
        for (Arm &arm : arms_) {
            if (arm.result == result) {
                arm.patterns.push_back(Quoted(pattern));
                return;
            }
        }
        arms_.push_back({{Quoted(pattern)}, result});
    }

    // The subject goes in unquoted, so the caller supplies any quoting, as "\"$1 $2\"" does for
    // the kind table.
    std::string text(std::string_view subject) const
    {
        std::string text = "    case " + std::string(subject) + " in\n";
        for (const Arm &arm : arms_) {
            std::string patterns;
            for (const std::string &pattern : arm.patterns) {
                patterns += (patterns.empty() ? "" : "|") + pattern;
            }
            // The result is echoed single-quoted, so its spaces reach the caller's $(...)
            // unchanged.
            text += "    " + patterns + ") echo " + Quoted(arm.result) + " ;;\n";
        }
        return text + "    esac\n";
    }

private:
    struct Arm
    {
        std::vector<std::string> patterns;
        std::string result;
    };
    std::vector<Arm> arms_;
};

// Short names take one dash and long names two, with the short names listed first.
std::vector<std::string> OptionNames(const CLI::Option &option)
{
    std::vector<std::string> names;
    for (const std::string &name : option.get_snames()) {
        names.push_back("-" + name);
    }
    for (const std::string &name : option.get_lnames()) {
        names.push_back("--" + name);
    }
    return names;
}

// CLI::IsMember describes its set as {a,b,c}, which the type name carries after a colon.
std::vector<std::string> SetMembers(const CLI::Option &option)
{
    // Example: a type name "X:{a,b}" gives a and b. With no ":{", or no "}" after it, there are no
    // members.
    const std::string type = option.get_type_name();
    const std::size_t open = type.find(":{");
    const std::size_t close = open == std::string::npos ? open : type.find('}', open);
    if (close == std::string::npos) {
        return {};
    }
    std::vector<std::string> members;
    // open + 2 skips the ":{"; the slice stops just before the "}".
    std::string_view list = std::string_view(type).substr(open + 2, close - open - 2);
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        members.emplace_back(list.substr(0, comma));
        // The last member has no comma after it, so the whole rest is dropped and the loop ends.
        // Empty members between two commas are kept.
        list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
    }
    return members;
}

// The extension a description names in parentheses, as "ldr" in "Project file (.ldr)".
std::string NamedExtension(std::string_view description)
{
    // Each "(." is tried in turn, and the first one followed by letters or digits and then ")"
    // wins. Example: "out (.csv or .txt) or (.ldr)" skips the first because a space follows csv,
    // and returns ldr.
    for (std::size_t at = description.find("(."); at != std::string_view::npos;
         at = description.find("(.", at + 1)) {
        std::size_t end = at + 2;
        while (end < description.size() &&
               std::isalnum(static_cast<unsigned char>(description[end]))) {
            ++end;
        }
        if (end > at + 2 && end < description.size() && description[end] == ')') {
            return std::string(description.substr(at + 2, end - at - 2));
        }
    }
    return {};
}

bool TakesNumber(const CLI::Option &option)
{
    const std::string type = option.get_type_name();
    for (const std::string_view number : {"INT", "UINT", "FLOAT", "NUMBER"}) {
        // Matches the bare name or the name followed by a colon and more; "INTEGER" matches
        // neither.
        if (type == number || type.starts_with(std::string(number) + ":")) {
            return true;
        }
    }
    return false;
}

// How the value of an option or argument completes, as the script's `_kind` spells it.
std::string ValueCompletion(const CLI::Option &option)
{
    // The order matters: a set of words wins over a numeric type, and a number wins over any
    // extension named in the description.
    if (const std::vector<std::string> members = SetMembers(option); !members.empty()) {
        return "words " + Joined(members);
    }
    if (TakesNumber(option)) {
        return "none";
    }
    const std::string extension = NamedExtension(option.get_description());
    return extension.empty() ? "files" : "files " + extension;
}

// A flag is an option that expects no value (CLI::App::add_flag sets `expected(0)`).
bool IsFlag(const CLI::Option &option)
{
    return option.get_expected_max() == 0;
}

std::vector<const CLI::App *> Commands(const CLI::App &app)
{
    return app.get_subcommands([](const CLI::App *) { return true; });
}

// The options of `command` (named `name` in the script) go into `options`, how their
// values and its arguments complete into `kinds`.
void Describe(const CLI::App &command, const std::string &name, CaseTable &options,
              CaseTable &kinds)
{
    std::vector<std::string> optionNames;
    int position = 0;
    for (const CLI::Option *option : command.get_options()) {
        if (option->get_positional()) {
            // A positional taking more than one item becomes @+. The others get @1, @2 and so on
            // in the order they were added, counted only among themselves.
            const bool repeats = option->get_items_expected_max() > 1;
            kinds.add(name + (repeats ? " @+" : " @" + std::to_string(++position)),
                      ValueCompletion(*option));
            continue;
        }
        for (const std::string &optionName : OptionNames(*option)) {
            optionNames.push_back(optionName);
            // Flags go into the option list but get no kind, so the script never expects a value
            // after them.
            if (!IsFlag(*option)) {
                kinds.add(name + " " + optionName, ValueCompletion(*option));
            }
        }
    }
    // Every command gets an arm, even one with no options; commands with identical option lists
    // share an arm.
    options.add(name, Joined(optionNames));
}

// The part of the script that knows no command: it finds the command and the word under
// the cursor and asks the tables above how to complete it. COMP_WORDBREAKS splits
// --option=value into three words; a lone "=" under the cursor stands for an empty value.
constexpr std::string_view kCompleter = R"bash(
# NAME_complete_as KIND WORD: fills COMPREPLY with what KIND offers for WORD.
NAME_complete_as()
{
    local kind=$1 cur=$2 extension glob c letter
    case $kind in
    words\ *) mapfile -t COMPREPLY < <(compgen -W "${kind#words }" -- "$cur") ;;
    files*)
        compopt -o filenames 2>/dev/null
        extension=${kind#files}
        extension=${extension# }
        if [[ -z $extension ]]; then
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return
        fi
        glob=
        for ((c = 0; c < ${#extension}; c++)); do
            letter=${extension:c:1}
            glob+="[${letter,,}${letter^^}]"
        done
        mapfile -t COMPREPLY < <(compgen -f -X "!*.$glob" -- "$cur"; compgen -d -- "$cur")
        ;;
    *) COMPREPLY=() ;;
    esac
}

NAME()
{
    local cur=${COMP_WORDS[COMP_CWORD]} command= word value_of= position=0 i kind
    [[ $cur == = ]] && cur=
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ -z $command ]]; then
            [[ $word == -* ]] || command=$word
            continue
        fi
        case $word in
        -*)
            [[ -n $(NAME_kind "$command" "$word") ]] || continue
            if ((i + 2 < COMP_CWORD)) && [[ ${COMP_WORDS[i + 1]} == = ]]; then
                ((i++))
            fi
            if ((i + 1 == COMP_CWORD)); then
                value_of=$word
            elif ((i + 2 == COMP_CWORD)) && [[ ${COMP_WORDS[i + 1]} == = ]]; then
                value_of=$word
            fi
            ((i++))
            ;;
        =) ;;
        *) ((position++)) ;;
        esac
    done
    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            mapfile -t COMPREPLY < <(compgen -W "$(NAME_options '')" -- "$cur")
        else
            mapfile -t COMPREPLY < <(compgen -W "$NAME_commands" -- "$cur")
        fi
    elif [[ -n $value_of ]]; then
        NAME_complete_as "$(NAME_kind "$command" "$value_of")" "$cur"
    elif [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$(NAME_options "$command")" -- "$cur")
    else
        kind=$(NAME_kind "$command" "@$((position + 1))")
        [[ -n $kind ]] || kind=$(NAME_kind "$command" @+)
        NAME_complete_as "$kind" "$cur"
    fi
}
)bash";

std::string WithName(std::string_view text, const std::string &name)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        // Every "NAME" in the template, including the one in NAME_kind and NAME_options, becomes
        // the function name.
        if (text.substr(at).starts_with("NAME")) {
            out += name;
            at += 4;
        } else {
            out += text[at++];
        }
    }
    return out;
}

} // namespace

std::string BashCompletionScript(const CLI::App &app)
{
    const std::string tool = app.get_name();
    // The name starts with "_" and every character that is not a letter or digit becomes "_".
    // Example: "a-b" gives "_a_b".
    std::string function = "_";
    for (const char c : tool) {
        function += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }

    CaseTable options;
    CaseTable kinds;
    // The tool itself is described under the empty name, matching the script's NAME_options ''
    // call when no command has been typed yet.
    Describe(app, "", options, kinds);
    std::vector<std::string> commandNames;
    for (const CLI::App *command : Commands(app)) {
        commandNames.push_back(command->get_name());
        Describe(*command, command->get_name(), options, kinds);
    }

    std::string script = "# bash completion for " + tool + ", made by `" + tool +
                         " completion bash` from the commands and options\n# that the tool "
                         "parses: it completes what this version of " +
                         tool + " takes.\n\n";
    // The command names are one single-quoted string, which compgen -W splits into words.
    script += function + "_commands=" + Quoted(Joined(commandNames)) + "\n\n";
    script += "# " + function + "_options COMMAND: the options of COMMAND ('' for the tool).\n";
    script += function + "_options()\n{\n" + options.text("$1") + "}\n\n";
    script += "# " + function +
              "_kind COMMAND WHAT: how the value of option WHAT, or of the argument at "
              "position\n# @N (@+: every one after the last numbered), completes: "
              "\"words W...\", \"files EXT\",\n# \"files\" or \"none\"; nothing for a flag.\n";
    // Kinds are keyed by "COMMAND WHAT" in one string, such as "cmd --opt" or "cmd @1"; the tool's
    // own options have an empty COMMAND.
    script += function + "_kind()\n{\n" + kinds.text("\"$1 $2\"") + "}\n";
    script += WithName(kCompleter, function);
    // Registers the function for the tool name as the user types it.
    script += "\ncomplete -F " + function + " " + tool + "\n";
    return script;
}

} // namespace ziru::cli
