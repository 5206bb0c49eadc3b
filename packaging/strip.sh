#!/bin/sh
# The strip the Debian package build uses: also drops the .comment and .note sections, which a
# stripped binary does not need (as Debian's own packaging tools do).
exec strip --remove-section=.comment --remove-section=.note "$@"
