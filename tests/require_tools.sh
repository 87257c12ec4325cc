# Sourced by the script tests. A developer without the desktop tools gets a
# skip; the README's test command sets TELLURA_REQUIRE_ALL=1, so that there a
# missing tool is a failure and nothing passes by being skipped.
require_tools() {
    local missing=()
    for tool in "$@"; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ -n "${TELLURA_REQUIRE_ALL:-}" ]; then
        echo "FAIL: not installed: ${missing[*]} (run the README's test command)" >&2
        exit 1
    fi
    echo "SKIP: not installed: ${missing[*]}" >&2
    exit 77
}
