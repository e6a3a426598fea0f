exomizer sfx sys -t4032 -o out.prg pet.prg
