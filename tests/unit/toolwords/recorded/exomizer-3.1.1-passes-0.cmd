exomizer mem -p 0 c64.prg
