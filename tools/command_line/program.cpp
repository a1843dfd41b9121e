// SPDX-License-Identifier: MIT
#include "tools/command_line/program.h"

#include <iostream>
#include <vector>

#include "engine/quoted_excerpt.h"
#include "tools/command_line/output_file.h"

namespace wheelwright::command_line {
namespace {

// Turns a table of commands into a working command line: it dispatches the words, builds the help
// texts and the bash completion, and settles the exit status. run_program looks for a command
// first and leaves every other first word to run_top_level. Mistakes travel as usage_error and a
// command's help as help_request, and both end in run_program, which picks the text to show. The
// help builders only return strings, so the same text can go to standard output when asked for and
// to standard error after a mistake.
std::string usage_line(const program& info, const command_entry& command) {
    std::string line = "Usage: " + std::string(info.name) + " " + std::string(command.name);
    if (!command.options.empty()) line += " [--option VALUE]...";
    if (!command.form.empty()) line += " " + std::string(command.form);
    return line + '\n';
}

// Returns a pointer into info.commands, so it is good only as long as that table lives. Null means
// no such command, and run_program relies on this to try the top-level words next.
const command_entry* find_command(const program& info, std::string_view name) {
    for (const auto& command : info.commands) {
        if (command.name == name) return &command;
    }
    return nullptr;
}

// For a name that must exist. The error is thrown while run_program still holds no command, so the
// overview follows the message.
const command_entry& command_named(const program& info, const std::string& name) {
    const auto* command = find_command(info, name);
    if (!command) throw usage_error("unknown command " + quoted_excerpt(name));
    return *command;
}

// The count includes args[0], the word that takes the others. For "--version x" with 1 allowed,
// the size is 2 and args[1], "x", is the word named in the error.
void refuse_more(std::span<const std::string> args, std::size_t allowed) {
    if (args.size() > allowed)
        throw usage_error(args[0] + " takes no word " + quoted_excerpt(args[allowed]));
}

// Prints `text` on standard output; nothing else is done after help, so its status is whether the
// text arrived.
int print(const std::string& text) {
    std::cout << text;
    return 0;
}

// Needs at least one word, which run_program makes sure of. Since commands are looked up earlier,
// a command in the table with one of these names would be run in place of the built-in word.
int run_top_level(const program& info, std::span<const std::string> args) {
    const auto& first = args[0];
    if (first == "--help" || first == "-h") {
        refuse_more(args, 1);
        return print(overview(info));
    }
    if (first == "--version") {
        refuse_more(args, 1);
        return print(std::string(info.name) + " " + std::string(info.version) + '\n');
    }
    if (first == "--help-all") {
        refuse_more(args, 1);
        return print(full_help(info));
    }
    if (first == "--completion") {
        // The size is tested first, so args[1] is not read when the word is absent.
        if (args.size() != 2 || args[1] != "bash")
            throw usage_error("--completion takes one word: bash");
        return print(bash_completion(info));
    }
    if (first == "help") {
        refuse_more(args, 2);
        if (args.size() == 1) return print(overview(info));
        return print(command_help(info, command_named(info, args[1])));
    }
    // Reached only when no built-in word matched, so a leading dash here means an option placed
    // before the command and gets its own message.
    if (first.starts_with('-'))
        throw usage_error("no option " + quoted_excerpt(first) + " before a command");
    throw usage_error("unknown command " + quoted_excerpt(first));
}

}  // namespace

std::string overview(const program& info) {
    const std::string name(info.name);
    std::string text = "Usage: " + name + " COMMAND [--option VALUE]... [WORD]...\n  or:  " + name +
                       " help [COMMAND]\n  or:  " + name + " --help | --version\n\n" +
                       std::string(info.summary) + "\n\nCommands:\n";
    // The rows are gathered before any is formatted because the width of the left column depends
    // on the longest of them.
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& command : info.commands) {
        rows.emplace_back(std::string(command.name) +
                              (command.form.empty() ? "" : " " + std::string(command.form)),
                          std::string(command.summary));
    }
    text += aligned_rows(rows) + "\nOptions:\n";
    text += aligned_rows({{"-h, --help", "this help"}, {"--version", "the program's version"}});
    text += "\n'" + name + " help COMMAND' or '" + name +
            " COMMAND --help' shows a command's help.\nOptions are given as --name VALUE or "
            "--name=VALUE.\n\nExit status: 0 done, 1 a failure at run time (a file that cannot "
            "be read or\nwritten, a failed check), 2 a misused command line (the usage goes to "
            "standard\nerror).\n";
    if (!info.notes.empty()) text += "\n" + std::string(info.notes);
    return text;
}

std::string command_help(const program& info, const command_entry& command) {
    // An empty body adds no blank line, so the help then ends with the summary.
    const auto body = command.help();
    return usage_line(info, command) + std::string(command.summary) + "\n" +
           (body.empty() ? "" : "\n" + body);
}

std::string full_help(const program& info) {
    std::string text = overview(info);
    // Each command a section of its own: its usage and summary indented as its option lines are.
    for (const auto& command : info.commands) {
        const auto body = command.help();
        if (body.empty()) continue;  // the overview's line says all there is
        // Cuts the leading "Usage: " but keeps the newline at the end, which is why the two spaces
        // added after it indent the summary on the next line.
        const auto usage = usage_line(info, command).substr(std::string_view("Usage: ").size());
        text += "\nCommand " + std::string(command.name) + ":\n  " + usage + "  " +
                std::string(command.summary) + "\n" + (body.empty() ? "" : "\n" + body);
    }
    return text;
}

std::string bash_completion(const program& info) {
    // The shell function is the program's name after an underscore, with dashes turned into
    // underscores: my-tool gives _my_tool. The closing complete line must use this same name.
    std::string function = "_";
    for (const char c : info.name)
        function += c == '-' ? '_' : c;
    // "help" has to stay first: the script strips the prefix "help " from this list to offer only
    // command names after the word help.
    std::string names = "help";
    std::string cases;
    for (const auto& command : info.commands) {
        names += " " + std::string(command.name);
        // words holds every option to offer, valued only those that expect a value. A table with
        // pool and the flag quick gives words "--help --pool --quick" and valued "--pool", so
        // after --pool the script returns without candidates, and after --quick it goes on
        // offering.
        std::string words = "--help", valued;
        for (const auto& spec : command.options) {
            words += " --" + std::string(spec.name);
            if (!spec.flag) valued += (valued.empty() ? "--" : " --") + std::string(spec.name);
        }
        cases.append("        ").append(command.name).append(") words=\"").append(words);
        cases.append("\" valued=\"").append(valued).append("\"");
        // With files=1 the script offers options only once the current word starts with a dash.
        // Otherwise it leaves the candidates empty, and the default completion supplies file
        // names.
        cases.append(command.takes_files ? " files=1" : "").append(" ;;\n");
    }
    const std::string name(info.name);
    return "# bash completion for " + name + ", written by " + name + " --completion bash\n" +
           function +
           "() {\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
           "    local commands=\"" +
           names +
           "\" words=\"\" valued=\"\" files=0\n"
           "    if ((COMP_CWORD == 1)); then\n"
           "        mapfile -t COMPREPLY < <(compgen -W \"$commands --help --version\" -- "
           "\"$cur\")\n"
           "        return\n"
           "    fi\n"
           "    case ${COMP_WORDS[1]} in\n"
           "        help)\n"
           "            ((COMP_CWORD == 2)) &&\n"
           "                mapfile -t COMPREPLY < <(compgen -W \"${commands#help }\" -- "
           "\"$cur\")\n"
           "            return\n"
           "            ;;\n" +
           cases +
           "        *) return ;;\n"
           "    esac\n"
           "    # The value of an option: file names, which complete -o default offers.\n"
           "    [[ \" $valued \" == *\" $prev \"* ]] && return\n"
           "    if [[ $cur == -* || $files == 0 ]]; then\n"
           "        mapfile -t COMPREPLY < <(compgen -W \"$words\" -- \"$cur\")\n"
           "    fi\n"
           "}\n"
           "complete -o default -F " +
           function + " " + name + '\n';
}

int run_program(const program& info, std::span<const std::string> args) {
    const std::string name(info.name);
    // Declared outside the try block because the usage_error handler reads it: null means the
    // mistake came before a command was found, so the overview is shown instead of one command's
    // help.
    const command_entry* command = nullptr;
    int status = 0;
    try {
        if (args.empty()) throw usage_error("no command given");
        command = find_command(info, args[0]);
        if (!command) {
            status = run_top_level(info, args);
        } else {
            try {
                // The command sees only the words after its own name. A usage_error thrown here
                // passes the inner handler and is caught below with command already set.
                status = command->run(args.subspan(1));
            } catch (const help_request&) {
                status = print(command_help(info, *command));
            }
        }
    } catch (const usage_error& e) {
        // Flushing first puts what the command already printed ahead of the message when both
        // streams go to the same place. This handler must precede the one for std::exception,
        // which would also catch a usage_error and return 1.
        std::cout.flush();
        std::cerr << name << ": " << e.what() << "\n\n"
                  << (command ? command_help(info, *command) : overview(info));
        return 2;
    } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << name << ": " << e.what() << '\n';
        status = 1;
    }
    // Also reached after a failure at run time, so both messages can appear. A command that
    // returned 0 still ends with 1 when its output did not arrive.
    if (const auto failure = standard_output_failure()) {
        std::cerr << name << ": cannot write the output: " << *failure << '\n';
        return 1;
    }
    return status;
}

}  // namespace wheelwright::command_line
