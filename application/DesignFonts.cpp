#include "DesignFonts.h"

#include <QFont>
#include <QStringList>

void SubstituteDesignFonts()
{
    // Arial-metric faces first; a system without them still gets a sans-serif face.
    const QStringList arialMetric = {"Liberation Sans", "Arimo", "Sans Serif"};
    QFont::insertSubstitutions("MS Sans Serif", arialMetric);
    QFont::insertSubstitutions("Arial", arialMetric);
}
