#!/usr/bin/env bash
# translations_test.sh STAGED APP_ID TRANSLATIONS: the installed desktop entry and metainfo carry every text a
# software centre or menu shows in each language of the game: a half-translated entry shows
# English in the middle of another language.
set -euo pipefail
staged="$1" id="$2" translations="$3"
# The game's own languages, one .ts file each: a language added to the game is missed here too.
languages=()
for ts in "$translations"/dravex-brikon_*.ts; do
    name=${ts##*/dravex-brikon_}
    languages+=("${name%.ts}")
done
[ ${#languages[@]} -gt 0 ] || { echo "FAIL: no translations in $translations" >&2; exit 1; }
entry="$staged/usr/share/applications/$id.desktop"
metainfo="$staged/usr/share/metainfo/$id.metainfo.xml"
command -v xmllint >/dev/null || {
    echo "skipped: xmllint is not installed (scripts/setup installs it)"
    exit 77
}
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# How many elements the XPath expression matches in the metainfo.
count() { xmllint --xpath "count($1)" "$metainfo"; }
english_paragraphs=$(count '/component/description/p[not(@xml:lang)]')
english_captions=$(count '/component/screenshots/screenshot/caption[not(@xml:lang)]')
[ "$english_paragraphs" -gt 0 ] || fail "the metainfo has no description"

for lang in "${languages[@]}"; do
    # The name stays the game's own in every language, so it has no translation.
    for key in GenericName Comment Keywords; do
        value=$(sed -n "s/^$key\[$lang\]=//p" "$entry")
        [ -n "$value" ] || fail "$lang: the desktop entry has no $key"
        [ "$value" != "$(sed -n "s/^$key=//p" "$entry")" ] || fail "$lang: $key is the English one"
    done
    [ "$(count "/component/summary[@xml:lang='$lang']")" = 1 ] || fail "$lang: the metainfo has no summary"
    [ "$(count "/component/description/p[@xml:lang='$lang']")" = "$english_paragraphs" ] ||
        fail "$lang: the description does not have its $english_paragraphs paragraphs"
    [ "$(count "/component/screenshots/screenshot/caption[@xml:lang='$lang']")" = "$english_captions" ] ||
        fail "$lang: not every screenshot has a caption"
done
# A language the entry has and the list does not would go untested.
for lang in $(sed -n 's/^[A-Za-z]*\[\([^]]*\)\]=.*/\1/p' "$entry" | sort -u); do
    [[ " ${languages[*]} " == *" $lang "* ]] || fail "the desktop entry has $lang, which is not among the languages"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "the desktop entry and the metainfo speak English and ${#languages[@]} more languages"
