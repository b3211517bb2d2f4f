# SPDX-License-Identifier: GPL-3.0-or-later
# complete_line LINE: prints what Tab offers at the end of LINE, one per line, sorted, from
# the completion registered for LINE's first word, as bash would call it: the words split at
# blanks and at "=" (bash's COMP_WORDBREAKS splits --option=value into three words).
complete_line()
{
    local line=$1 registered function
    local -a words
    read -ra words <<< "${line//=/ = }"
    if [[ $line == *' ' ]]; then
        words+=('')
    fi
    registered=$(complete -p "${words[0]}") || return 1
    function=${registered##*-F }
    function=${function%% *}
    COMP_WORDS=("${words[@]}")
    COMP_CWORD=$((${#words[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    "$function" "${words[0]}" "${words[COMP_CWORD]}" "${words[COMP_CWORD - 1]}"
    if ((${#COMPREPLY[@]})); then
        printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
    fi
}
