#!/usr/bin/env bash
# installed_files_test.sh STAGED LICENSE APP_ID VERSION: the staged install holds exactly the game's
# files, in Debian's places; the desktop entry, metainfo and icons are named by the component id,
# name each other and the launcher; the copyright file and the metainfo carry the project's
# licence, LICENSE; the metainfo and the Debian changelog both list this version.
set -euo pipefail
staged="$1" licence="$2" id="$3" version="$4"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

sizes=(16 22 24 32 48 64 128 256)
# path, then x for a program or f for a plain file
expected=(
    "usr/games/dravex-brikon x"
    "usr/lib/games/dravex-brikon/DravexBrikon3 x"
    "usr/lib/games/dravex-brikon/libdravex-brikon-game.so f"
    "usr/share/games/dravex-brikon/sndBlock.mp3 f"
    "usr/share/games/dravex-brikon/sndLine.mp3 f"
    "usr/share/games/dravex-brikon/sndOver.mp3 f"
    "usr/share/applications/$id.desktop f"
    "usr/share/metainfo/$id.metainfo.xml f"
    "usr/share/icons/hicolor/scalable/apps/$id.svg f"
    "usr/share/man/man6/dravex-brikon.6.gz f"
    "usr/share/mime/packages/$id.xml f"
    "usr/share/doc/dravex-brikon/copyright f"
    "usr/share/doc/dravex-brikon/changelog.Debian.gz f"
    "usr/share/lintian/overrides/dravex-brikon f"
)
for size in "${sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png f")
done

for entry in "${expected[@]}"; do
    read -r path kind <<<"$entry"
    if [ ! -f "$staged/$path" ]; then
        fail "$path is not installed"
    elif [ "$kind" = x ] && [ ! -x "$staged/$path" ]; then
        fail "$path is not executable"
    elif [ "$kind" = f ] && [ -x "$staged/$path" ]; then
        fail "$path is executable"
    fi
done

# Nothing else: no library, header or test program slips into the package.
extra=$(comm -13 <(printf '%s\n' "${expected[@]%% *}" | sort) \
    <(cd "$staged" && find . ! -type d | sed 's|^\./||' | sort))
[ -z "$extra" ] || fail "installed but not expected: $extra"

# A PNG's width and height are big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }
for size in "${sizes[@]}"; do
    png="$staged/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$png" ] || continue
    actual=$(png_size "$png")
    [ "$actual" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $actual"
done

entry="$staged/usr/share/applications/$id.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ "$exec_line" = "/usr/games/dravex-brikon %f" ] || fail "the desktop entry starts '$exec_line', not the launcher"
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ "$icon_name" = "$id" ] || fail "the desktop entry shows icon '$icon_name', not '$id'"
grep -q '^Categories=.*\bGame;' "$entry" || fail "the desktop entry is not in the Game category"
grep -q '^MimeType=.*application/x-dravex-brikon-replay;' "$entry" ||
    fail "the desktop entry does not open replays"
grep -q '<glob pattern="\*.dbr"/>' "$staged/usr/share/mime/packages/$id.xml" ||
    fail "the replays' file pattern is not registered"

metainfo="$staged/usr/share/metainfo/$id.metainfo.xml"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's component id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
grep -q "<binary>dravex-brikon</binary>" "$metainfo" || fail "the metainfo does not provide the launcher"
grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "the metainfo's project licence is not MIT"
# Which metadata licences are accepted is appstreamcli's to say (install.metainfo); here only that
# one is given.
grep -q "<metadata_license>[^<]\+</metadata_license>" "$metainfo" || fail "the metainfo has no metadata licence"

# A new version is listed in both, or software centres and Debian's tools show the old one.
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" ||
    fail "the metainfo lists no release $version"
changelog="$staged/usr/share/doc/dravex-brikon/changelog.Debian.gz"
if [ -f "$changelog" ]; then
    top=$(zcat "$changelog" | head -n 1)
    [[ "$top" == "dravex-brikon ($version-"[0-9]*") "* ]] ||
        fail "the Debian changelog's latest entry is not version $version: '$top'"
fi

# Debian's machine-readable form: every file under one MIT paragraph whose text is LICENSE's.
copyright="$staged/usr/share/doc/dravex-brikon/copyright"
if [ -f "$copyright" ]; then
    [ "$(head -n 1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
        fail "the copyright file is not in Debian's machine-readable format"
    holder=$(sed -n 's/^Copyright (c) //p' "$licence")
    files=$(awk -v RS= '/^Files: \*\n/' "$copyright")
    [[ "$files" == *$'\nCopyright: '"$holder"$'\nLicense: MIT'* ]] ||
        fail "the copyright file does not give every file to '$holder' under MIT: '$files'"
    # The paragraph's text, indented by a space with " ." for an empty line, as LICENSE has it.
    text=$(awk -v RS= '/^License: MIT\n/' "$copyright" | sed -e 1d -e 's/^ //' -e 's/^\.$//')
    diff <(printf '%s\n' "$text") <(sed -n '/^Permission/,$p' "$licence") >&2 ||
        fail "the copyright file's MIT text is not LICENSE's"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all installed files in place"
