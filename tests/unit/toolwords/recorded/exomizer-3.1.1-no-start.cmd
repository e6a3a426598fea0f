exomizer sfx
