exomizer sfx sys -t4032 -x1 -o out.prg pet.prg
