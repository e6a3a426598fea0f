exomizer mem -P0 c64.prg
