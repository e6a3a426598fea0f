exobasic 
