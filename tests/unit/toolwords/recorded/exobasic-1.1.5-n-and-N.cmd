exobasic -n10,10 -N c64.prg
