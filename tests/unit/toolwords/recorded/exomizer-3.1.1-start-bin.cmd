exomizer sfx bin -o out.prg c64.prg
