exomizer sfx sys -Z c64.prg
