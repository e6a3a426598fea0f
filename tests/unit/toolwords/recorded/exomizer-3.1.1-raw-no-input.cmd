exomizer raw -b -r
