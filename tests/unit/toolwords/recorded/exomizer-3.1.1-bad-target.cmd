exomizer sfx sys -t99 c64.prg
