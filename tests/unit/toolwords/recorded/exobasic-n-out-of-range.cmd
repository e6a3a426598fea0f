exobasic -n99999 c64.prg
