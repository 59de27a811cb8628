#!/usr/bin/env bash
# Prints the expected fields of format_test.cpp as written by gfortran, the
# reference for the edit-descriptor formatter. Run it by hand when adding
# cases: bash fortran_reference.sh < cases.txt  (lines "value descriptor";
# integers are the values without a point or exponent).
set -euo pipefail
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
{
  echo "program gen"; echo "implicit none"; echo "character(len=64) :: s"
  while read -r v f; do
    [ -z "$v" ] && continue
    case $v in
      *[.eE]*) lit=$(echo "$v" | sed 's/e/d/'); case $lit in *d*) ;; *) lit="${lit}d0";; esac ;;
      *) lit="$v" ;;
    esac
    echo "write(s,'($f)') $lit"
    echo "write(*,'(A)') '    {$v, \"($f)\", \"' // s(1:len_trim(s)) // '\"},'"
  done
  echo "end program"
} > "$work/gen.f90"
gfortran -o "$work/gen" "$work/gen.f90"
"$work/gen"
