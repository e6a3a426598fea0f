# shellcheck shell=sh
# What the journeys on X11 and under wine do the same way: wait for what the program shows, and
# type into a field as a person types. Sourced after the journey's own library, which defines
# click_control NAME (a click on the middle of the control NAME of the main window).

# Tries, 50 ms apart, before a wait gives up: 30 s, for a build machine under heavy load.
# shellcheck disable=SC2034 # used by the journeys that source this file
PATIENCE=600

# Runs a shell condition every 50 ms until it holds; false once it has failed TRIES times.
poll() { # TRIES CONDITION
    polled=0 # POSIX sh has no local variables: the names are this file's own
    until eval "$2"; do
        [ "$polled" -lt "$1" ] || return 1
        sleep 0.05
        polled=$((polled + 1))
    done
}

# For what must not happen, which only time can show: holds when the condition, tried every
# 50 ms, stays false for MILLISECONDS.
stays_false() { # MILLISECONDS CONDITION
    false_until=$(($(date +%s%3N) + $1))
    while [ "$(date +%s%3N)" -lt "$false_until" ]; do
        if eval "$2"; then return 1; fi
        sleep 0.05
    done
    ! eval "$2"
}

# Replaces the text of the field NAME with TEXT, typed letter by letter as a person types, KEY_DELAY
# milliseconds apart (2 by default).
type_into() { # NAME TEXT
    click_control "$1"
    xdotool key --clearmodifiers End shift+Home Delete
    [ -z "$2" ] || xdotool type --delay "${KEY_DELAY:-2}" -- "$2"
}
