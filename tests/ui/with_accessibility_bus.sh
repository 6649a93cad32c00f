#!/usr/bin/env bash
# Runs a program as a screen reader's user would: on an X server of its own, with a session bus
# whose accessibility bus is up, so that Qt sends its accessibility events.
# Usage: with_accessibility_bus.sh PROGRAM [ARGS...]
set -euo pipefail
# Calling the bus activates it; once it answers, Qt finds it registered.
# shellcheck disable=SC2016  # expanded by the inner shell
exec dbus-run-session -- bash -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
    exec env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        xvfb-run -a "$@"' bash "$@"
