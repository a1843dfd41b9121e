# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced first by every script of ours: the first failed step ends the script, and says which
# step it was, where and with what status, so that no failure passes unseen (a step whose output
# went elsewhere, one inside a pipe or a $(...)).
set -Eeuo pipefail
trap 'echo "${0##*/}: line $LINENO: \"$BASH_COMMAND\" failed with status $?" >&2' ERR
