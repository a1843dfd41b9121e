#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A small campaign end to end: job list, GNU parallel with two job slots, collect. The starts are
# greedy completions well above the least wheels, so the runs improve on them; collect must take
# per key the smallest result with the lowest seed whatever the order of the job list, write a
# record that rebuilds the wheel byte for byte, and refuse a result whose record is not its job's.
# Usage: campaign_test.sh PATH_TO_WHEELWRIGHT_SEARCH
set -euo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir bin
ln -s "$program" bin/wheelwright-search
export PATH="$work/bin:$PATH"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

mkdir catalogue
wheelwright-search complete --label 4/5 --pool 10 --seed 1 --out catalogue/4_5_10.wheels >/dev/null
wheelwright-search complete --label 4/5 --pool 11 --seed 2 --out catalogue/4_5_11.wheels >/dev/null
cp -R catalogue catalogue_reversed

wheelwright-search campaign --pools 10-11 --from catalogue --starts starts --seeds 1-3 \
    --temperatures 0.5,1.0 --moves 20000 --results results --out jobs.txt >/dev/null
[ "$(wc -l < jobs.txt)" -eq 12 ] || fail "expected 12 job lines"
parallel -j2 --halt now,fail=1 < jobs.txt > /dev/null 2>&1 || fail "a job failed under GNU parallel"

wheelwright-search collect --jobs jobs.txt --wheels catalogue --starts starts > collect.out ||
    fail "collect failed: $(cat collect.out)"
tac jobs.txt > jobs_reversed.txt
wheelwright-search collect --jobs jobs_reversed.txt --wheels catalogue_reversed --starts starts \
    > /dev/null || fail "collect of the reversed list failed"

size_of() { sed -n 's/^tickets //p' "$1"; }
seed_of() { grep '^# command:' "$1" | sed 's/.* --seed \([0-9]*\) .*/\1/'; }

for key in 4_5_10 4_5_11; do
    cmp -s "catalogue/$key.wheels" "catalogue_reversed/$key.wheels" ||
        fail "$key: the order of the job list changed what collect chose"
    # The smallest size among the results, and the lowest seed reaching it.
    expected=$(for f in results/"$key"_s*.wheels; do echo "$(size_of "$f") $(seed_of "$f")"; done |
        sort -n -k1,1 -k2,2 | head -1)
    chosen="$(size_of "catalogue/$key.wheels") $(seed_of "catalogue/$key.wheels")"
    [ "$chosen" = "$expected" ] || fail "$key: chose '$chosen', expected '$expected'"
    grep -q -- '--start starts/' "catalogue/$key.wheels" || fail "$key: its start is not kept"
done
[ "$(size_of catalogue/4_5_10.wheels)" -lt 19 ] || fail "4/5 10 did not improve on its start"

# Every record the campaign left, and the starts it names, rebuild byte for byte.
wheelwright-search regenerate --wheels catalogue > regenerate.out 2>&1 ||
    fail "the collected wheels do not rebuild: $(cat regenerate.out)"

# The recipe for many machines, through a stand-in for ssh that runs each command from another
# home folder as a remote host would: the start goes there, the result comes back the same. Like
# sshd, the stand-in sets the remote HOME and SHELL itself: GNU parallel's remote worker runs the
# job through $SHELL, and the caller's environment (a CI runner's, say) may have none.
mkdir remote_home
cat > fake_ssh <<STUB
#!/usr/bin/env bash
while [[ "\$1" == -* ]]; do case "\$1" in -o|-p|-l|-S) shift 2 ;; *) shift ;; esac; done
shift
[ "\${1:-}" = -- ] && shift
cd "$work/remote_home" || exit 255
export HOME="$work/remote_home" SHELL=/bin/bash
exec bash -c "\$*"
STUB
chmod +x fake_ssh
mkdir returned
sed 's| --out results/| --out returned/|' jobs.txt | head -2 > remote_jobs.txt
# shellcheck disable=SC2016 # the $1 is GNU parallel's (a Perl capture), not the shell's
parallel -S 1/elsewhere --ssh "$work/fake_ssh" --workdir ... --cleanup \
    --transferfile '{= s/.* --start (\S+) .*/$1/ =}' --return '{= s/.* --out (\S+)$/$1/ =}' \
    < remote_jobs.txt > remote.out 2>&1 || fail "the ssh recipe failed: $(cat remote.out)"
for f in returned/*.wheels; do
    [ -n "$(find remote_home -name "${f#returned/}")" ] && fail "$f was left on the remote side"
    cmp -s "$f" "results/${f#returned/}" ||
        fail "$f differs from the same job run here"
done
[ "$(find returned -name '*.wheels' | wc -l)" -eq 2 ] || fail "the results did not come back"

# A result whose record names another seed than its job is refused, and collect says so.
victim=results/4_5_11_s3_t1.0.wheels
sed -i 's/ --seed 3 / --seed 9 /' "$victim"
if wheelwright-search collect --jobs jobs.txt --wheels catalogue --starts starts \
    > /dev/null 2> refused.err; then
    fail "collect accepted a result whose record is not its job's"
fi
grep -q "$victim: its record is not the job's command" refused.err || fail "$(cat refused.err)"
echo "campaign: all checks passed"
