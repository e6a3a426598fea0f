exomizer mem -l auto -o out.prg c64.prg
