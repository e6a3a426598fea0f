exomizer sfx sys -t20 -o vic.out vic.prg
