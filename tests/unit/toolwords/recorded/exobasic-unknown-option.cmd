exobasic -o c64.prg
