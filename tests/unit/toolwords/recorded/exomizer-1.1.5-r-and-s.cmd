exomizer -r -s sys c64.prg
