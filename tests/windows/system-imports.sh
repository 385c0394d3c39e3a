#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# system-imports.sh PROGRAM.exe...: each program is a 32-bit x86 Windows executable that imports
# only DLLs every Windows system has, so the program folder needs no runtime beside it.
set -euo pipefail
allowed='^(kernel32|user32|gdi32|gdiplus|ole32|oleaut32|shell32|shlwapi|comctl32|comdlg32|advapi32|winmm|msvcrt|uxtheme)\.dll$'
status=0
for program in "$@"; do
  kind=$(file -b "$program")
  if [[ $kind != PE32\ executable*Intel\ 80386* ]]; then
    echo "$program: $kind, not a 32-bit x86 Windows program"
    status=1
  fi
  imports=$(i686-w64-mingw32-objdump -p "$program" | sed -n 's/^\tDLL Name: //p')
  [[ -n $imports ]] || { echo "$program: no imports found"; status=1; }
  while read -r dll; do
    if ! grep -qiE "$allowed" <<<"$dll"; then
      echo "$program imports $dll, which is not a system DLL"
      status=1
    fi
  done <<<"$imports"
  echo "$program: $(tr '\n' ' ' <<<"$imports")"
done
exit $status
