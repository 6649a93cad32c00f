#!/usr/bin/env bash
# The changelog and the software centres' description name the same releases, in the same order:
# every <release version="V" date="D"/> of the metainfo is a "## [V] - D" heading of the
# changelog, and every heading but Unreleased is such a release.
# Usage: changelog_test.sh METAINFO CHANGELOG
set -u
metainfo=$1 changelog=$2
fail() { echo "$*"; exit 1; }

# One attribute of a tag, wherever it stands in it.
attribute() { sed -nE "s/.*[[:space:]]$1=\"([^\"]*)\".*/\\1/p" <<<"$2"; }
described=$(grep -oE '<release[[:space:]][^>]*>' "$metainfo" | while IFS= read -r tag; do
    echo "## [$(attribute version "$tag")] - $(attribute date "$tag")"
done)
headed=$(grep -E '^## ' "$changelog" | grep -vxF '## [Unreleased]')

[ -n "$described" ] || fail "$metainfo names no release"
[ "$described" = "$headed" ] ||
    fail "the releases differ: $metainfo has"$'\n'"$described"$'\n'"$changelog has"$'\n'"$headed"
echo "changelog: $(wc -l <<<"$described") release(s) agree"
