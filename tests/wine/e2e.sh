#!/bin/sh
# The Windows program under wine in the display of DISPLAY, driven by xdotool as a user would:
# it opens on the About page; the cruncher and BASIC journeys run a recording batch file placed
# beside the program, the 2.x page a recording exomizer.exe that its default tool path finds; a failing tool gives the error box with the tool's own words; no console
# window shows during a run or on INFO; the window lives through a long run; a close during a run
# asks whether to stop the tool, and Yes ends the tool's whole job; Return presses only a focused
# button; the 2.x page works by keys alone, drop-down lists too; a copy named Corvinta.exe refuses
# to start. Screenshots of every page land in BUILD/screenshots, the 2.x page's at 144 dpi too.
# Usage: e2e.sh CORVINTA_EXE WINDOW_PROBE_EXE STUB_TOOL_EXE BUILD_DIR LAYOUT_ROWS (the wine
# environment of prefix.sh set; LAYOUT_ROWS is the file of the window's control places that the
# X11 build writes)
set -eu
readonly SKIPPED=77
if [ -z "${DISPLAY:-}" ] || [ -z "${WINEPREFIX:-}" ] || ! command -v xdotool >/dev/null; then
    echo "skipped: needs DISPLAY, the wine environment of tests/wine/prefix.sh, and xdotool"
    exit "$SKIPPED"
fi
corvinta=$(realpath "$1")
PROBE=$(realpath "$2")
stub_tool=$(realpath "$3")
SHOTS=$(realpath "$4")/screenshots
work=$(realpath "$4")/wine-e2e
# What ships beside the program: the batch files and the documentation.
beside=$(dirname "$corvinta")
LOG=$work/wine.log
rm -rf "$work" "$SHOTS" && mkdir -p "$work/app" "$work/renamed" "$SHOTS"
# shellcheck source=/dev/null # written at build time
. "$(realpath "$5")"
# shellcheck source=tests/support/places.sh
. "$(dirname "$0")/../support/places.sh"
# shellcheck source=tests/wine/lib.sh
. "$(dirname "$0")/lib.sh"
# shellcheck source=tests/support/person.sh
. "$(dirname "$0")/../support/person.sh"
# Wine's windows take the keys of xdotool's typing more slowly than FLTK's.
KEY_DELAY=20

readonly MAIN_CAPTION=CorVinta
readonly STAMP_PATTERN='^[0-9][0-9]:[0-9][0-9]:[0-9][0-9][A-Z][a-z][a-z] [ 1-3][0-9] [0-9][0-9][0-9][0-9]$'
app=$work/app
cp "$corvinta" "$app/corvinta.exe"
cp "$stub_tool" "$beside/corvinta.txt" "$app/"
app_dos=$(windows_path "$app")
readonly NOTE="NOTE: some elements display hint if you point mouse over them."
# The console window's class on Windows, and wine's.
readonly CONSOLE_CLASSES="ConsoleWindowClass WineConsoleClass"

# A batch file that records the command line it was started with, and ends with STATUS; ending
# with 0, it writes its output, as the tools do: the name after -o, or exobasic's
# <input>.out.prg.
recording_batch() { # NAME STATUS
    {
        printf '@echo off\r\n>>"%%~dp0ran.txt" echo %s %%*\r\n' "$1"
        printf 'if not "%s"=="0" exit /b %s\r\n' "$2" "$2"
        printf 'set "last="\r\nfor %%%%a in (%%*) do call :word "%%%%~a"\r\n'
        printf 'if /i "%%~nx0"=="exob.bat" echo made>"%%last%%.out.prg"\r\nexit /b 0\r\n'
        printf ':word\r\nset "word=%%~1"\r\nset "last=%%~1"\r\n'
        printf 'if "%%word:~0,2%%"=="-o" if not "%%word%%"=="-o" echo made>"%%word:~2%%"\r\n'
        printf 'goto :eof\r\n'
    } >"$app/$1"
}

# A batch file that records its command line, then runs the stand-in tool on its arguments with
# these settings (STUB_SLEEP, STUB_ERROR, STUB_STATUS) and ends with the tool's status.
stub_batch() { # NAME SETTING...
    name=$1
    shift
    {
        printf '@echo off\r\n>>"%%~dp0ran.txt" echo %s %%*\r\n' "$name"
        for setting in "$@"; do
            printf 'set "%s"\r\n' "$setting"
        done
        printf '"%%~dp0stub_tool.exe" %%*\r\nexit /b %%ERRORLEVEL%%\r\n'
    } >"$app/$name"
}

last_run() {
    tail -n 1 "$app/ran.txt" | tr -d '\r'
}

program=
stop_program() {
    if [ -n "$program" ]; then
        kill "$program" 2>/dev/null || true
    fi
}
trap 'stop_program; forget_density' EXIT

start() { # FOLDER EXE
    program_folder=$1
    (cd "$1" && exec wine "$2" >>"$LOG" 2>&1) &
    program=$!
}

# What the preview adds under the command when the run replaces NAME, a file that exists (a name
# relative to the folder the program runs in): its size and time of change.
replaced_line() { # NAME
    size=$(stat -c %s "$program_folder/$1" | sed ':a;s/\B[0-9]\{3\}\>/,&/;ta')
    changed=$(LC_ALL=C date -d "@$(stat -c %Y "$program_folder/$1")" '+%-d %b %Y %H:%M')
    [ "$size" = 1 ] && size="1 byte" || size="$size bytes"
    printf '%s exists (%s, %s) and will be replaced.' "$1" "$size" "$changed"
}

# The preview shows COMMAND and, where the output exists, the line about replacing it, which
# must name the file as it stands.
expect_preview() { # WHAT COMMAND
    shown=$(box_text x)
    case $shown in
    "$2\\n\\n"*)
        replaced=${shown#"$2\\n\\n"}
        expect_equal "$1: the replaced output" "$replaced" "$(replaced_line "${replaced%% exists (*}")"
        ;;
    *) expect_equal "$1" "$shown" "$2" ;;
    esac
}

# Waits for the program to end and checks its exit status.
expect_exit_status_0() {
    status=0
    wait "$program" || status=$?
    program=
    expect_equal "exit status" "$status" 0
}

main_window() {
    field "$(wait_window "$MAIN_CAPTION")" 1
}

selected_page() {
    field "$(probe controls "$main" | grep SysTabControl32)" 10
}

select_page() { # INDEX
    tabs=$(probe controls "$main" | awk -F '\t' '$2 == "SysTabControl32" { print $1; exit }')
    centre=$(probe tab "$tabs" "$1")
    xdotool mousemove "$(field "$centre" 1)" "$(field "$centre" 2)" click 1
    # shellcheck disable=SC2034 # read by the condition, in which $1 would be wait_for's own
    wanted_page=$1
    # shellcheck disable=SC2016 # wait_for evaluates the condition itself
    wait_for '[ "$(selected_page)" = "selected=$wanted_page" ]' "page $1 was not selected"
}

# The probe line of the control NAME, found where the layout rows place it in its page or the
# main window.
control_named() {
    row=$(control_row "$1") || fail "no control named $1 in the layout rows"
    # shellcheck disable=SC2086 # the row splits into its fields
    set -- $row
    control_at "$main" "$(win32_class "$8")" "$4" "$5"
}

# A click on the middle of the control NAME of the shown page (type_into clicks with it).
click_control() {
    click_line "$(control_named "$1")"
}

checked() { # NAME
    field "$(control_named "$1")" 10
}

opens_on_the_about_page() {
    main=$(main_window)
    window=$(wait_window "$MAIN_CAPTION")
    expect_equal "page at start" "$(selected_page)" selected=3
    [ -n "$(control_with_text "$main" Static CORVINTA)" ] || fail "no banner on the About page"
    stamp=$(field "$(control_named Label8)" 11)
    printf '%s\n' "$stamp" | grep -Eq "$STAMP_PATTERN" || fail "build stamp \"$stamp\""
    # Centred on the 1280 x 1024 screen, to the pixel that odd sizes allow.
    off_x=$(($(field "$window" 7) - 640)) off_y=$(($(field "$window" 8) - 512))
    if [ "${off_x#-}" -gt 1 ] || [ "${off_y#-}" -gt 1 ]; then
        fail "not centred: off by $off_x, $off_y"
    fi
    screenshot "$MAIN_CAPTION" about
}

# Presses Tab once for each name in the list and checks that the focus lands on that control.
tab_visits() {
    for name in $1; do
        xdotool key Tab
        focused=$(probe focus "$main")
        expect_equal "focus after Tab, at $name" "$(field "$focused" 3) $(field "$focused" 4)" \
            "$(control_place "$name")"
    done
}

# From the tab row, Tab visits the cruncher page in its own order, then INFO, then the tab row.
tab_key_follows_the_order() {
    expected="Edit1 Edit2 Edit3 sys Edit4 Button1 br_exo noeffect br_out br_addf l r c16 m p
Edit5 Edit6 Edit7 helpbtn PageControl1 Edit1"
    tab_visits "$expected"
    xdotool key shift+Tab
    focused=$(probe focus "$main")
    expect_equal "focus after Shift+Tab" "$(field "$focused" 3) $(field "$focused" 4)" \
        "$(control_place PageControl1)"
    # Ctrl+Tab turns the pages forward, Ctrl+Shift+Tab back.
    xdotool key ctrl+Tab
    expect_equal "page after Ctrl+Tab" "$(selected_page)" selected=1
    xdotool key ctrl+shift+Tab
    expect_equal "page after Ctrl+Shift+Tab" "$(selected_page)" selected=0
}

cruncher_journey() {
    select_page 0
    expect_equal "exomizer path" "$(field "$(control_named Edit1)" 11)" "$app_dos\\exo.bat"
    expect_equal "sys ticked" "$(checked sys)" checked
    expect_equal "r unticked" "$(checked r)" unchecked
    expect_equal "sys value" "$(field "$(control_named Edit4)" 11)" sys
    screenshot "$MAIN_CAPTION" cruncher
    tab_key_follows_the_order
    type_into Edit2 game.prg
    type_into Edit3 out.prg
    recording_batch exo.bat 0
    click_line "$(control_with_text "$main" Button Exomize)"
    expect_preview "preview" "$app_dos\\exo.bat -ssys -oout.prg game.prg"
    # The preview has no owner: the main window stays usable behind it.
    expect_equal "main window during the preview" "$(field "$(wait_window "$MAIN_CAPTION")" 9)" 1
    answer_box x
    expect_equal "notice" "$(box_text ok)" finished
    expect_equal "main window during the notice" "$(field "$(wait_window "$MAIN_CAPTION")" 9)" 0
    expect_equal "what ran" "$(last_run)" "exo.bat -ssys -oout.prg game.prg"
    answer_box ok
}

# Return and Escape do nothing in an edit field, in a check box or in the window; Return on the
# focused button presses it, as Space does.
return_presses_only_a_focused_button() {
    click_line "$(control_named Edit2)"
    xdotool key Return Escape
    focused=$(probe focus "$main")
    expect_equal "focus after Return in an edit" "$(field "$focused" 3) $(field "$focused" 4)" \
        "$(control_place Edit2)"
    xdotool key Tab Tab Return Escape
    focused=$(probe focus "$main")
    expect_equal "focus after Return in a check box" "$(field "$focused" 3) $(field "$focused" 4)" \
        "$(control_place sys)"
    expect_equal "sys after Return" "$(checked sys)" checked
    # shellcheck disable=SC2016 # stays_false evaluates the condition itself
    stays_false 500 '[ -n "$(probe find x)" ]' || fail "Return in an edit or a check box pressed a button"
    [ -n "$(probe find "$MAIN_CAPTION")" ] || fail "Escape closed the window"
    xdotool key Tab Tab Return
    answer_box x
    answer_box ok
    expect_equal "what Return ran" "$(last_run)" "exo.bat -ssys -oout.prg game.prg"
}

# Watches for console windows in the background, from the moment it returns for SECONDS.
watch_consoles() { # SECONDS
    # shellcheck disable=SC2086 # the classes are meant to split into words
    probe watch "$(($1 * 1000))" $CONSOLE_CLASSES >"$work/consoles.txt" &
    watcher=$!
    wait_for "grep -q '^watching\$' '$work/consoles.txt'" "the console watcher did not start"
}

expect_no_console_seen() { # WHEN
    wait "$watcher"
    consoles=$(grep -v '^watching$' "$work/consoles.txt") || true
    [ -z "$consoles" ] || fail "a console window showed $1: $consoles"
}

exomize_and_answer_the_preview() {
    click_line "$(control_with_text "$main" Button Exomize)"
    answer_box x
}

exomize_and_answer_the_preview_of() { # COMMAND
    click_line "$(control_with_text "$main" Button Exomize)"
    expect_preview "preview" "$1"
    answer_box x
}

# The tool's own words stand under the status line; they reach corvinta's standard error too.
a_failing_tool_gives_the_error_box() {
    stub_batch exo.bat "STUB_ERROR=error: cant find sys address." STUB_STATUS=3
    watch_consoles 4
    exomize_and_answer_the_preview
    expect_equal "error" "$(box_text Error)" \
        'The command failed with exit status 3.\n\nerror: cant find sys address.'
    grep -q "^error: cant find sys address\." "$LOG" || fail "the tool's words missed standard error"
    screenshot Error error-box
    answer_box Error
    expect_no_console_seen "during a run"
}

# The cruncher ends every error with exit(-1): a failed run, never a failed start.
a_tool_ending_with_minus_one_fails_as_a_run() {
    stub_batch exo.bat "STUB_ERROR=error: no input" STUB_STATUS=-1
    exomize_and_answer_the_preview
    expect_equal "error" "$(box_text Error)" \
        'The command failed with exit status 0xFFFFFFFF.\n\nerror: no input'
    answer_box Error
}

# A batch file that prints the reason on standard error and 30 usage lines on standard output,
# in the order given (reason-first or usage-first), and fails with status 1.
reason_batch() { # NAME ORDER
    first='>&2 echo error: no input files to process.'
    second='for /l %%i in (1,1,30) do echo usage line %%i'
    if [ "$2" = usage-first ]; then
        swapped=$first first=$second second=$swapped
    fi
    printf '@echo off\r\n%s\r\n%s\r\nexit /b 1\r\n' "$first" "$second" >"$app/$1"
}

# The failure box gives the reason, whichever stream the tool wrote first.
the_reason_comes_first() {
    for order in reason-first usage-first; do
        reason_batch exo.bat "$order"
        for run in 1 2 3; do
            exomize_and_answer_the_preview
            expect_equal "error, $order, run $run" "$(box_text Error)" \
                'The command failed with exit status 1.\n\nerror: no input files to process.'
            answer_box Error
        done
    done
}

a_missing_tool_gives_the_batch_files_words() {
    cp "$beside/exo.bat" "$app/exo.bat"
    exomize_and_answer_the_preview
    advice='exomizer.exe was found neither beside this file nor on PATH; put an exomizer.exe of'
    advice="$advice generation 1.1.x there, or use \"browse\" on the cruncher page to point the"
    advice="$advice exomizer path field at one (a 2.x or 3.x one belongs on the 2.x page)."
    expect_equal "error" "$(box_text Error)" \
        "The command failed with exit status 9009.\\n\\nexo.bat: $advice"
    answer_box Error
}

# A 940-character command: the preview wraps it and stays on the screen.
a_long_command_fits_the_screen() {
    type_into Edit2 "$(printf 'd%.0s' $(seq 1 890)).prg"
    stub_batch exo.bat
    click_line "$(control_with_text "$main" Button Exomize)"
    preview=$(wait_window x)
    screenshot x long-preview
    left=$(field "$preview" 3) top=$(field "$preview" 4)
    right=$((left + $(field "$preview" 5))) bottom=$((top + $(field "$preview" 6)))
    if [ "$left" -lt 0 ] || [ "$top" -lt 0 ] || [ "$right" -gt 1280 ] || [ "$bottom" -gt 1024 ]; then
        fail "the preview of a long command runs off the screen: $left,$top to $right,$bottom"
    fi
    answer_box x
    answer_box ok
}

# The note line's control while it starts with TEXT, if it does.
note_starting() { # TEXT
    probe controls "$main" | awk -F '\t' -v text="$1" \
        '$2 == "Static" && index($11, text) == 1 { print; exit }'
}

# While a tool runs for 3 s, its latest line and the seconds elapsed stand in the note line, named
# after the tool path's file, a window that covered part of the main window and went away leaves
# no hole, and a click on "select out" opens nothing, then or afterwards; the note comes back
# after the run.
the_window_lives_through_a_long_run() {
    stub_batch exo.bat "STUB_ERROR=crunching..." STUB_SLEEP=3000
    runs_before=$(wc -l <"$app/ran.txt")
    watch_consoles 6
    exomize_and_answer_the_preview
    # shellcheck disable=SC2016 # wait_for evaluates the condition itself
    wait_for '[ -n "$(note_starting "exo.bat: crunching... (")" ]' \
        "the tool's line did not show in the note line"
    window=$(wait_window "$MAIN_CAPTION")
    left=$(field "$window" 3) top=$(field "$window" 4)
    # Where the covering window stood: above the note line, which shows the tool's line.
    geometry="300x200+$((left + 100))+$((top + 60))"
    probe cover $((left + 100)) $((top + 60)) 300 200 400
    still_picture "$geometry" "$SHOTS/during-a-run.png"
    click_line "$(control_with_text "$main" Button "select out")"
    expect_equal "notice" "$(box_text ok)" finished
    answer_box ok
    [ -n "$(control_with_text "$main" Static "$NOTE")" ] || fail "the note line did not come back"
    expect_no_console_seen "during a long run"
    # shellcheck disable=SC2016 # stays_false evaluates the condition itself
    stays_false 1000 '[ -n "$(probe find Open)" ]' || fail "a click during the run opened a dialog"
    expect_equal "runs" "$(wc -l <"$app/ran.txt")" $((runs_before + 1))
    import -window root -crop "$geometry" "$SHOTS/after-a-run.png"
    differing=$(compare -metric AE "$SHOTS/during-a-run.png" "$SHOTS/after-a-run.png" null: 2>&1) || true
    expect_equal "pixels unlike the settled window during the run" "$differing" 0
}

info_starts_notepad_without_a_console() {
    watch_consoles 4
    click_line "$(control_with_text "$main" Button INFO)"
    notepad=$(wait_window "corvinta.txt - Notepad")
    probe close "$(field "$notepad" 1)"
    wait_gone "corvinta.txt - Notepad"
    expect_no_console_seen "on INFO"
}

# The open dialog of "select out" takes a name that does not exist yet, and the field gets it
# whole, in double quotes because of its space.
a_new_output_name_is_chosen() {
    click_line "$(control_with_text "$main" Button "select out")"
    dialog=$(wait_window Open)
    expect_equal "main window during the dialog" "$(field "$(wait_window "$MAIN_CAPTION")" 9)" 0
    give_keys "$dialog"
    xdotool type --delay "$KEY_DELAY" "new out.prg"
    xdotool key Return
    wait_gone Open
    expect_equal "chosen output" "$(field "$(control_named Edit3)" 11)" \
        "\"$app_dos\\new out.prg\""
}

# Rests the pointer on a control, once no hint shows any more.
rest_on() { # NAME
    click_line "$(control_named Edit1)" # the pointer leaves any control first
    # shellcheck disable=SC2016 # wait_for evaluates the condition itself
    wait_for '[ -z "$(probe class tooltips_class32)" ]' "a hint stayed before resting on $1"
    box=$(control_named "$1")
    xdotool mousemove "$(field "$box" 7)" "$(field "$box" 8)"
}

# Resting the pointer on a control shows its hint, if it has one, as a tooltip; noeffect shows
# none even after longer than the hint delay.
hints_show_on_sys_and_r_only() {
    rest_on noeffect
    # shellcheck disable=SC2016 # stays_false evaluates the condition itself
    stays_false 1500 '[ -n "$(probe class tooltips_class32)" ]' || fail "noeffect shows a hint"
    for hinted in r sys; do
        rest_on "$hinted"
        # shellcheck disable=SC2016 # wait_for evaluates the condition itself
        wait_for '[ -n "$(probe class tooltips_class32)" ]' "$hinted shows no hint"
    done
    window=$(wait_window "$MAIN_CAPTION")
    # The tooltip stands outside the window: the picture is wider, from the screen itself.
    import -window root -crop "600x$(($(field "$window" 6) + 40))+$(field "$window" 3)+$(field "$window" 4)" \
        "$SHOTS/cruncher-hint.png"
}

# Option values reach the tool as typed: $1001 needs no quotes for cmd.exe, a value with a
# space gets double quotes, and the C runtime of the tool reads each back whole.
option_values_reach_the_tool_as_typed() {
    printf '@echo off\r\nset "STUB_RECORD=%%~dp0args.bin"\r\n"%%~dp0stub_tool.exe" %%*\r\nexit /b %%ERRORLEVEL%%\r\n' \
        >"$app/exo.bat"
    type_into Edit2 game.prg
    type_into Edit3 out.prg
    type_into Edit4 "\$1001"
    click_line "$(control_named m)"
    type_into Edit5 '1 024'
    exomize_and_answer_the_preview_of "$app_dos\\exo.bat -s\$1001 -m\"1 024\" -oout.prg game.prg"
    answer_box ok
    expect_equal "what the tool received" "$(tr '\0' '|' <"$app/args.bin")" \
        "-s\$1001|-m1 024|-oout.prg|game.prg|"
    click_line "$(control_named m)"
    type_into Edit4 sys
}

# A batch stand-in whose tool writes its arguments into the output, each ended by a NUL byte:
# "-ssys -onumbers.prg gameA.prg gameC.prg" make 40 bytes, which "finished" weighs against the
# inputs; run again with a stand-in that ends with status 0 but writes nothing, the run is an
# error that names the output.
the_result_in_numbers() {
    # A C64 program that starts with "10 SYS2061", as -ssys needs, and data beside it.
    { printf '\001\010\013\010\012\000\2362061\000\000\000' && head -c 1986 /dev/zero; } \
        >"$app/gameA.prg"
    head -c 569 /dev/zero >"$app/gameC.prg"
    printf '@echo off\r\nset "STUB_RECORD=%%~dp0numbers.prg"\r\n"%%~dp0stub_tool.exe" %%*\r\n' \
        >"$app/exo.bat"
    type_into Edit2 'gameA.prg gameC.prg'
    type_into Edit3 numbers.prg
    exomize_and_answer_the_preview
    expect_equal "notice" "$(box_text ok)" 'finished\n\nnumbers.prg: 40 bytes from 2,569 (2%)'
    screenshot ok result-in-numbers
    answer_box ok
    printf '@echo off\r\nexit /b 0\r\n' >"$app/exo.bat"
    exomize_and_answer_the_preview
    expect_equal "error after a run that wrote nothing" "$(box_text Error)" \
        "The tool ended with status 0 but wrote no output file: numbers.prg."
    answer_box Error
}

# The program in a folder of its own, beside a stand-in exomizer.exe that records its words in
# exomizer.args there (the cruncher page's batch file would find it too).
start_beside_a_stand_in_exomizer() {
    tool_folder=$work/app2
    mkdir -p "$tool_folder"
    cp "$corvinta" "$tool_folder/corvinta.exe"
    cp "$stub_tool" "$tool_folder/exomizer.exe"
    tool_folder_dos=$(windows_path "$tool_folder")
    export STUB_RECORD="$tool_folder_dos\\exomizer.args"
    start "$tool_folder" corvinta.exe
    unset STUB_RECORD
    main=$(main_window)
}

# The 2.x page with a stand-in exomizer.exe beside the program, which the default tool path
# finds: the page as it opens, Tab from top to bottom past the greyed options, a target and an
# effect chosen with the keys, a mode and its option; the stand-in receives the preview's words.
cruncher2_journey() {
    select_page 1
    expect_equal "tool path" "$(field "$(control_named Edit11)" 11)" "$tool_folder_dos\\exomizer.exe"
    expect_equal "sfx chosen" "$(checked sfx)" checked
    expect_equal "raw not chosen" "$(checked raw)" unchecked
    expect_equal "target" "$(field "$(control_named target)" 10)" index=0
    expect_equal "load2 greyed" "$(field "$(control_named load2)" 9)" 0
    screenshot "$MAIN_CAPTION" cruncher2
    click_line "$(control_named Edit11)"
    expected="br_exo2 Edit12 br_addf2 Edit13 br_out2 sfx Edit14 target effect maxoffset Edit17
compat maxlength Edit18 speed passes2 Edit19 decruncher Edit16 Button4 helpbtn"
    tab_visits "$expected"
    type_into Edit12 game.prg
    type_into Edit13 out.prg
    click_line "$(control_named Edit14)"
    xdotool key Tab Down Tab Down
    expect_equal "target after Down" "$(field "$(control_named target)" 10)" index=1
    expect_equal "effect after Down" "$(field "$(control_named effect)" 11)" none
    click_line "$(control_named Button4)"
    expect_preview "preview" \
        "$tool_folder_dos\\exomizer.exe sfx sys -t16 -n -o out.prg -- game.prg"
    answer_box x
    # The stand-in's desfx writes nothing: the result stays unchecked.
    expect_equal "notice" "$(box_text ok)" \
        'finished\n\nnot verified: the tool wrote nothing when decrunching it'
    answer_box ok
    expect_equal "what the tool received" "$(tr '\0' '|' <"$tool_folder/exomizer.args")" \
        "sfx|sys|-t16|-n|-o|out.prg|--|game.prg|"
    # The decruncher dialog by keys: the C16's RAM on exit, chosen by name; Return keeps it.
    click_line "$(control_named decruncher)"
    give_keys "$(wait_window decruncher)"
    xdotool key Tab Tab Tab Tab Down Down
    screenshot decruncher decruncher
    xdotool key Return
    wait_gone decruncher
    click_line "$(control_named Button4)"
    expect_preview "preview with the decruncher's setting" \
        "$tool_folder_dos\\exomizer.exe sfx sys -t16 -n -Di_ram_exit=1 -o out.prg -- game.prg"
    answer_box x
    answer_box ok
    click_line "$(control_named raw)"
    expect_equal "raw chosen" "$(checked raw)" checked
    expect_equal "start greyed" "$(field "$(control_named Edit14)" 9)" 0
    click_line "$(control_named reverse)"
    screenshot "$MAIN_CAPTION" cruncher2-raw
    click_line "$(control_named Button4)"
    expect_preview "preview in raw" \
        "$tool_folder_dos\\exomizer.exe raw -r -o out.prg -- game.prg"
    answer_box x
    answer_box ok
    expect_equal "what the tool received in raw" "$(tr '\0' '|' <"$tool_folder/exomizer.args")" \
        "raw|-r|-o|out.prg|--|game.prg|"
}

# The focus is on the control NAME.
expect_focus_on() { # NAME
    focused=$(probe focus "$main")
    expect_equal "focus at $1" "$(field "$focused" 3) $(field "$focused" 4)" "$(control_place "$1")"
}

# Presses KEY... on the drop-down list that has the focus and waits until its list is open
# (OPEN=1) or closed (OPEN=0).
list_keys() { # OPEN KEY...
    open=$1
    shift
    xdotool key "$@"
    # shellcheck disable=SC2016 # wait_for evaluates the condition itself
    wait_for '[ "$(probe class ComboLBox | grep -c .)" = "$open" ]' "list not open=$open after $*"
}

# Waits until the box CAPTION has the keyboard by itself, then answers it with Return.
answer_by_return() { # CAPTION
    box=$(field "$(wait_window "$1")" 1)
    # shellcheck disable=SC2016 # wait_for evaluates the condition itself
    wait_for 'probe controls "$box" | cut -f 1 | grep -qxF "$(field "$(probe focus "$box")" 1)"' \
        "the box \"$1\" did not take the keyboard"
    xdotool key Return
    wait_gone "$1"
}

# The 2.x page by keys alone once its tab is clicked: Tab into the fields, the target list opened
# with Alt+Down and F4, moved with Up and Down, Return takes an item and Escape leaves it as it
# was; the effect list likewise; Tab on to Exomize, Return on it and on the boxes.
cruncher2_by_keys() {
    select_page 1
    xdotool key Tab Tab Tab
    xdotool type --delay "$KEY_DELAY" game.prg
    xdotool key Tab Tab
    xdotool type --delay "$KEY_DELAY" out.prg
    xdotool key Tab Tab Tab Tab
    expect_focus_on target
    list_keys 1 alt+Down Down Down
    list_keys 0 Return
    expect_equal "target after Return" "$(field "$(control_named target)" 10)" index=2
    list_keys 1 F4 Up
    list_keys 0 Escape
    expect_equal "target after Escape" "$(field "$(control_named target)" 10)" index=2
    list_keys 1 F4 Up
    list_keys 0 Return
    expect_equal "target after F4, Up, Return" "$(field "$(control_named target)" 10)" index=1
    xdotool key Tab
    expect_focus_on effect
    list_keys 1 alt+Down Down Down
    list_keys 0 Return
    screenshot "$MAIN_CAPTION" cruncher2-keys
    xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
    expect_focus_on Button4
    xdotool key Return
    expect_preview "preview" \
        "$tool_folder_dos\\exomizer.exe sfx sys -t16 -x1 -o out.prg -- game.prg"
    answer_by_return x
    expect_equal "notice" "$(box_text ok)" \
        'finished\n\nnot verified: the tool wrote nothing when decrunching it'
    answer_by_return ok
    expect_equal "what the tool received" "$(tr '\0' '|' <"$tool_folder/exomizer.args")" \
        "sfx|sys|-t16|-x1|-o|out.prg|--|game.prg|"
}

# The density that wine gives the programs of this prefix, in the current user's settings;
# without a value of its own, 96.
readonly DENSITY_KEY='HKCU\Control Panel\Desktop'
set_density() { # DPI
    wine reg add "$DENSITY_KEY" /v LogPixels /t REG_DWORD /d "$1" /f >>"$LOG" 2>&1
}
forget_density() {
    wine reg delete "$DENSITY_KEY" /v LogPixels /f >>"$LOG" 2>&1 || true
}

# The 2.x page at 144 dpi, for a look at its captions: the window grows by half.
cruncher2_at_144_dpi() {
    width_at_96=$(field "$(wait_window "$MAIN_CAPTION")" 5)
    closing_ends_with_status_0
    set_density 144
    start_beside_a_stand_in_exomizer
    select_page 1
    width=$(field "$(wait_window "$MAIN_CAPTION")" 5)
    expected=$((width_at_96 * 3 / 2))
    if [ "$width" -lt $((expected - 4)) ] || [ "$width" -gt $((expected + 4)) ]; then
        fail "window $width pixels wide at 144 dpi, $width_at_96 at 96"
    fi
    screenshot "$MAIN_CAPTION" cruncher2-144dpi
    forget_density
}

basic_journey() {
    select_page 2
    expect_equal "exobasic path" "$(field "$(control_named Edit8)" 11)" "$app_dos\\exob.bat"
    expect_equal "renumber value" "$(field "$(control_with_text "$main" Edit 10,10)" 11)" "10,10"
    screenshot "$MAIN_CAPTION" basic
    type_into Edit10 prog.prg
    click_line "$(control_named b_r)"
    expect_equal "b_r ticked" "$(checked b_r)" checked
    recording_batch exob.bat 0
    click_line "$(control_with_text "$main" Button RUN)"
    expect_preview "preview" "$app_dos\\exob.bat -r prog.prg"
    answer_box x
    expect_equal "notice" "$(box_text ok)" finished
    expect_equal "what ran" "$(last_run)" "exob.bat -r prog.prg"
    answer_box ok
}

closing_ends_with_status_0() {
    window=$(wait_window "$MAIN_CAPTION")
    xdotool mousemove "$(field "$window" 7)" "$(($(field "$window" 4) + 8))" click 1 key alt+F4
    expect_exit_status_0
}

readonly QUESTION="A tool is still running. Stop it and close corvinta?"

# The program on the cruncher page, filled in.
start_on_the_cruncher_page() {
    start "$app" corvinta.exe
    main=$(main_window)
    select_page 0
    type_into Edit2 game.prg
    type_into Edit3 out.prg
}

# Alt+F4 on the main window, as a person closes it.
close_main_window() {
    window=$(wait_window "$MAIN_CAPTION")
    xdotool mousemove "$(field "$window" 7)" "$(($(field "$window" 4) + 8))" click 1 key alt+F4
}

# Waits until a shell condition holds; fails with the message when it never does.
wait_for() { # CONDITION MESSAGE
    poll "$PATIENCE" "$1" || fail "$2"
}

# The probe line of the question, the system's own box (a dialog): the application window has
# the same caption.
question() {
    probe class '#32770' | awk -F '\t' '$11 == "Corvinta" { print; exit }'
}

# Waits for the question and checks what it asks: QUESTION unless another is given.
expect_question() { # [TEXT]
    # shellcheck disable=SC2016 # wait_for evaluates the condition itself
    wait_for '[ -n "$(question)" ]' "no question after the close request"
    asked=$(probe controls "$(field "$(question)" 1)" |
        awk -F '\t' '$2 == "Static" && $11 != "" { print $11 }')
    expect_equal "question" "$asked" "${1:-$QUESTION}"
}

# Answers the question with a key, as a person does: N or Y.
answer_question() { # KEY
    line=$(question)
    give_keys "$line"
    xdotool key "$1"
    # shellcheck disable=SC2016 # wait_for evaluates the condition itself
    wait_for '[ -z "$(question)" ]' "the question stayed after $1"
}

# Alt+F4 during a run asks whether to stop the tool; the tool ends meanwhile: the question goes
# away, and the program ends, with status 0, once the report is dismissed.
closing_during_a_run_waits_for_the_report() {
    start_on_the_cruncher_page
    stub_batch exo.bat "STUB_ERROR=crunching..." STUB_SLEEP=5000
    exomize_and_answer_the_preview
    close_main_window
    expect_question
    # shellcheck disable=SC2016 # wait_for evaluates the conditions itself
    wait_for '[ -z "$(question)" ]' "the question stayed after the tool had ended"
    # The report comes as the question goes: its text is read once it stands.
    # shellcheck disable=SC2016
    wait_for '[ "$(box_text ok)" = finished ]' "no report \"finished\" after the question"
    [ -n "$(probe find "$MAIN_CAPTION")" ] || fail "the window closed before the report"
    answer_box ok
    expect_exit_status_0
}

# A batch file whose child tool would run for an hour: No lets it run on; Yes ends it with the
# whole job, skips the report, and ends the program with status 0.
closing_during_a_run_can_stop_the_tool() {
    cp "$stub_tool" "$app/long_tool.exe"
    printf '@echo off\r\nset STUB_SLEEP=3600000\r\n"%%~dp0long_tool.exe"\r\n' >"$app/exo.bat"
    start_on_the_cruncher_page
    exomize_and_answer_the_preview
    wait_for 'pgrep -f long_tool.exe >/dev/null' "the tool did not start"
    close_main_window
    expect_question
    line=$(question)
    import -window root -crop "$(field "$line" 5)x$(field "$line" 6)+$(field "$line" 3)+$(field "$line" 4)" \
        "$SHOTS/stop-question.png"
    answer_question n
    pgrep -f long_tool.exe >/dev/null || fail "No ended the tool"
    kill -0 "$program" 2>/dev/null || fail "No ended the program"
    close_main_window
    expect_question
    answer_question y
    expect_exit_status_0
    wait_for '! pgrep -f long_tool.exe >/dev/null' "the tool outlived Yes"
}

# The preview's Cancel runs nothing and says so on the note line; during a run the button reads
# Stop, and Escape in the window asks whether to stop the tool: Yes ends its whole job, keeps the
# window, and the report says that the output may be incomplete.
calling_off_the_preview_and_the_run() {
    cp "$stub_tool" "$app/long_tool.exe"
    printf '@echo off\r\n>>"%%~dp0ran.txt" echo exo.bat %%*\r\nset STUB_SLEEP=3600000\r\n"%%~dp0long_tool.exe"\r\n' \
        >"$app/exo.bat"
    rm -f "$app/out.prg"
    start_on_the_cruncher_page
    runs_before=$(wc -l <"$app/ran.txt")
    click_line "$(control_with_text "$main" Button Exomize)"
    preview=$(wait_window x)
    click_line "$(control_with_text "$(field "$preview" 1)" Button Cancel)"
    wait_gone x
    # shellcheck disable=SC2016 # wait_for evaluates the condition itself
    wait_for '[ -n "$(control_with_text "$main" Static "Not run.")" ]' "the note did not say Not run."
    expect_equal "runs after Cancel" "$(wc -l <"$app/ran.txt")" "$runs_before"
    exomize_and_answer_the_preview
    wait_for 'pgrep -f long_tool.exe >/dev/null' "the tool did not start"
    [ -n "$(control_with_text "$main" Button Stop)" ] || fail "the run button does not read Stop"
    give_keys "$(wait_window "$MAIN_CAPTION")"
    xdotool key Escape
    expect_question "Stop the tool?"
    answer_question y
    wait_for '! pgrep -f long_tool.exe >/dev/null' "the tool outlived Yes"
    expect_equal "report" "$(box_text Stopped)" "Stopped. out.prg may be incomplete."
    answer_box Stopped
    [ -n "$(control_with_text "$main" Button Exomize)" ] || fail "the run button kept Stop"
    closing_ends_with_status_0
}

a_renamed_copy_refuses_to_start() {
    cp "$corvinta" "$work/renamed/Corvinta.exe"
    start "$work/renamed" Corvinta.exe
    caption="$(windows_path "$work/renamed")\\Corvinta.exe"
    expect_equal "refusal" "$(box_text "$caption")" \
        " executable must be renamed back to corvinta.exe in order to run!"
    [ -z "$(probe find "$MAIN_CAPTION")" ] || fail "the main window showed"
    screenshot "$caption" renamed-refusal
    answer_box "$caption"
    expect_exit_status_0
}

start "$app" corvinta.exe
opens_on_the_about_page
cruncher_journey
return_presses_only_a_focused_button
a_failing_tool_gives_the_error_box
a_tool_ending_with_minus_one_fails_as_a_run
the_reason_comes_first
a_missing_tool_gives_the_batch_files_words
the_window_lives_through_a_long_run
a_long_command_fits_the_screen
info_starts_notepad_without_a_console
a_new_output_name_is_chosen
hints_show_on_sys_and_r_only
option_values_reach_the_tool_as_typed
the_result_in_numbers
basic_journey
closing_ends_with_status_0
start_beside_a_stand_in_exomizer
cruncher2_journey
closing_ends_with_status_0
start_beside_a_stand_in_exomizer
cruncher2_by_keys
cruncher2_at_144_dpi
closing_ends_with_status_0
closing_during_a_run_waits_for_the_report
closing_during_a_run_can_stop_the_tool
calling_off_the_preview_and_the_run
a_renamed_copy_refuses_to_start
echo "The Windows program passed its end-to-end journeys; screenshots in $SHOTS"
