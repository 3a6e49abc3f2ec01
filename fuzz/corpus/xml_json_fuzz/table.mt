{
 "Name":"KZ1",
 "Pillars":[
 {"Number":"1A","Rebars":[
 {"Diam":"20","Measure":"1250"}]}]
}