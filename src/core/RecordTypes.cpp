/*
 * Collects the descriptions of all record types into one list that is built on the first call and
 * kept for the program's lifetime. The list holds the addresses of the objects the type accessors
 * return, so those objects must live as long as the list.
 */
#include "RecordTypes.h"

#include "types/AnsprPartnType.h"
#include "types/ArzneiType.h"
#include "types/ArztType.h"
#include "types/EreignisType.h"
#include "types/GeraeteType.h"
#include "types/HausapoType.h"
#include "types/HerstellerType.h"
#include "types/KostenType.h"
#include "types/KrankenhausType.h"
#include "types/KrankenkasseType.h"
#include "types/LieferantType.h"
#include "types/LiteraturType.h"
#include "types/MesswerteType.h"
#include "types/PatientType.h"
#include "types/PlanungType.h"
#include "types/TherapeutType.h"
#include "types/TherapieType.h"

const std::vector<const RecordType*>& recordTypes()
{
    // Seventeen entries, in a fixed order that is not alphabetical; code that walks the list sees
    // the types in this order.
    static const std::vector<const RecordType*> types {
        &ansprPartnType(), &arzneiType(),    &arztType(),      &ereignisType(), &geraeteType(), &hausapoType(),
        &herstellerType(), &khType(),        &kkType(),        &lieferantType(), &literaturType(), &patientType(),
        &messwerteType(),  &therapeutType(), &therapieType(), &kostenType(),
        &planungType(),
    };
    return types;
}
