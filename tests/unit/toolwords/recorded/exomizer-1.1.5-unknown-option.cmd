exomizer -Z c64.prg
