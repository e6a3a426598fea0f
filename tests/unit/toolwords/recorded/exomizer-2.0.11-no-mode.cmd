exomizer 
