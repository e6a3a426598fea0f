exomizer -v
