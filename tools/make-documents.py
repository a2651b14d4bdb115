#!/usr/bin/env python3
"""Writes the catalogue's rich-text documents into resources/documents/.

The French texts below are edited here as UTF-8; running the script turns them into
the RTF files that the resource compiler embeds byte for byte: version 1 RTF in code
page 1252, pure ASCII with every accented letter as \\'hh, laid out as a word
processor saves it (font, colour and style tables, CRLF lines wrapped near 78 columns).

Text markup: **bold**, *italic*, ~ for a non-breaking space. French spacing is added
by the script: a non-breaking space before : ; ? ! and inside guillemets, and the
apostrophe becomes the typographic one.

Usage: python3 tools/make-documents.py [output folder]
"""

import pathlib
import re
import sys

HEADER = (
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036"
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
    "{\\f1\\froman\\fprq2\\fcharset0 Times New Roman;}}\r\n"
    "{\\colortbl ;\\red0\\green0\\blue128;}\r\n"
    "{\\stylesheet{\\f1\\fs20 Normal;}%s}\r\n"
    "{\\*\\generator Redac 1.0;}\\viewkind4\\uc1"
)


class Style:
    """A paragraph look: its style-sheet entry (None for plain Normal text) and the
    control words that open such a paragraph. The opening restates the formatting
    after \\plain, as word processors do, so a reader that ignores the style sheet
    still shows it right."""

    def __init__(self, formatting, number=None, name=None):
        self.entry = "{\\s%d%s %s;}" % (number, formatting, name) if name else None
        self.opening = "\\pard\\plain%s%s " % ("\\s%d" % number if name else "", formatting)


HEADING_1 = Style("\\sb120\\sa60\\b\\f0\\fs24\\cf1", 1, "heading 1")
HEADING_2 = Style("\\sb120\\sa40\\b\\f0\\fs20\\cf1", 2, "heading 2")
BODY = Style("\\sa60\\f1\\fs20")
# The bullet hangs in the indent; the tab takes the text to the next default stop,
# which is the left indent, so wrapped lines line up with the first.
BULLET = Style("\\li720\\fi-360\\sa40\\f1\\fs20")


def bullet(text):
    return (BULLET, "\u2022\t" + text)


LINE_WIDTH = 78

SITUATION = "La situation :"
PUPIL = "Ce que l'élève peut faire :"

OVERVIEW = [
    (HEADING_1, "Simulations de physique"),
    (BODY, "Cette collection réunit quinze petites simulations pour l'enseignement "
           "de la physique au collège et au lycée. Chacune tient sur un seul écran, "
           "en français, et met en scène une expérience du cours : un pendule qui "
           "oscille, un faisceau de lumière qui traverse un prisme, un gaz enfermé "
           "dans un récipient. L'élève agit sur l'expérience et en voit aussitôt les "
           "effets, sans matériel fragile ni danger, et peut la recommencer autant de "
           "fois qu'il le souhaite."),
    (HEADING_2, "Utiliser le catalogue"),
    (BODY, "Les quinze titres sont présentés par des images. Cliquez sur une image "
           "pour lire ici la description de la simulation : la situation représentée "
           "et ce que l'élève peut y faire. Le bouton « Retour » ramène à la "
           "simulation *Tourbelin* ; depuis la simulation, le bouton placé en bas à "
           "droite de l'écran rouvre le catalogue. La touche Échap, ou le bouton "
           "« Terminer » de la simulation, quitte le programme."),
    (HEADING_2, "Les thèmes"),
    bullet("**Mécanique :** *Balancier*, *Chute libre*, *Ressort*, *Archimède* et "
             "*Leviers*, pour les mouvements, les forces et l'équilibre."),
    bullet("**Optique :** *Prisme* et *Lentilles*, pour la réfraction, la "
             "dispersion de la lumière et la formation des images."),
    bullet("**Électricité :** *Circuits* et *Aimants*, pour les circuits en série "
             "et en dérivation, l'intensité du courant et le champ magnétique."),
    bullet("**Ondes :** *Ondes* et *Diapason*, pour la propagation, la fréquence, "
             "les interférences et le son."),
    bullet("**Thermodynamique :** *Tourbelin* et *Calorimètre*, pour le modèle "
             "moléculaire d'un gaz, la température, la pression et les changements "
             "d'état."),
    bullet("**Astronomie :** *Satellite* et *Éclipses*, pour la gravitation, les "
             "orbites, les phases de la Lune et les éclipses."),
    (HEADING_2, "La démarche proposée"),
    (BODY, "Chaque simulation invite à suivre les mêmes étapes. **Observer** "
           "d'abord : l'expérience se déroule sous les yeux de l'élève, qui décrit ce "
           "qu'il voit. **Faire varier un seul paramètre** ensuite, la longueur du "
           "fil, la masse ou le nombre de particules, en laissant les autres "
           "inchangés. **Prévoir** avant d'agir : que va-t-il se passer si l'on "
           "double cette grandeur ? **Expliquer** enfin, avec les mots de la "
           "physique, l'accord ou l'écart entre la prévision et l'observation."),
    (BODY, "Les simulations ne remplacent pas les expériences de la classe : elles "
           "les préparent, les prolongent et montrent ce que l'on ne voit pas à l'œil "
           "nu, comme le mouvement des molécules d'un gaz ou le trajet des rayons "
           "lumineux. Elles se prêtent au travail en autonomie comme à la "
           "démonstration au tableau."),
]

# The fifteen titles in tile order: name, the setting, what the pupil can do.
TITLES = [
    ("Balancier",
     "Une masse pend au bout d'un fil accroché à un support. Écartée de la verticale "
     "puis lâchée, elle oscille.",
     "Régler la longueur du fil et l'amplitude, mesurer la période et voir qu'elle "
     "dépend de la longueur, mais presque pas de l'amplitude si celle-ci reste "
     "petite."),
    ("Chute libre",
     "Une bille tombe dans l'air ou dans le vide ; une chronophotographie marque sa "
     "position à intervalles de temps égaux.",
     "Comparer la chute de corps de masses différentes, voir les écarts entre "
     "positions grandir avec la vitesse, puis ouvrir un parachute et observer la "
     "vitesse limite."),
    ("Ressort",
     "Une masse suspendue à un ressort est tirée vers le bas puis lâchée ; la courbe "
     "de sa position en fonction du temps se trace.",
     "Changer la masse et la raideur du ressort, mesurer la période sur la courbe, et "
     "voir qu'un ressort plus raide ou une masse plus légère oscille plus vite."),
    ("Archimède",
     "Un bloc accroché à un dynamomètre plonge peu à peu dans un bac d'eau.",
     "Mesurer la poussée d'Archimède au dynamomètre, la comparer au poids de l'eau déplacée, et "
     "prévoir si un objet flotte ou coule selon qu'il est plus ou moins dense que "
     "l'eau."),
    ("Prisme",
     "Un faisceau de lumière blanche traverse un prisme de verre et s'étale sur un "
     "écran en un spectre continu, du rouge au violet.",
     "Tourner le prisme, voir que le violet est plus dévié que le rouge, puis isoler "
     "une couleur et vérifier qu'un second prisme ne la décompose plus."),
    ("Lentilles",
     "Un objet, une lentille convergente et un écran sur un banc d'optique ; trois "
     "rayons montrent où se forme l'image.",
     "Déplacer l'objet et l'écran pour obtenir une image nette, renversée, plus "
     "grande ou plus petite, puis mettre l'objet entre le foyer et la lentille : "
     "elle sert de loupe."),
    ("Circuits",
     "Une pile, des lampes, un interrupteur et un ampèremètre, en série ou en "
     "dérivation.",
     "Monter un circuit, dévisser une lampe et voir si les autres restent "
     "allumées, vérifier qu'en série l'intensité est partout la même et qu'en "
     "dérivation celles des branches s'ajoutent."),
    ("Tourbelin",
     "Un récipient fermé plein de gaz : des particules qui se heurtent et "
     "rebondissent sur les parois, dont la surface S.",
     "Taper le nombre de particules (20 à 200), changer leur vitesse avec les deux "
     "flèches, suivre les jauges de température et de pression, et lire le nombre "
     "de chocs sur S toutes les 5~s."),
    ("Aimants",
     "Un aimant droit et un aimant en U sous une feuille saupoudrée de limaille de "
     "fer ; une boussole se déplace autour.",
     "Voir la limaille dessiner les lignes de champ, repérer les pôles nord et sud, "
     "suivre l'aiguille de la boussole qui s'oriente le long des lignes, et "
     "rapprocher deux aimants."),
    ("Ondes",
     "Une cuve à ondes vue de dessus : une pointe vibrante fait naître des ondes "
     "circulaires à la surface de l'eau.",
     "Augmenter la fréquence et voir la longueur d'onde diminuer, puis ajouter une "
     "seconde source et repérer où les ondes se renforcent ou s'annulent : les "
     "interférences."),
    ("Diapason",
     "Un diapason vibre devant un microphone ; un oscilloscope trace la tension en "
     "fonction du temps : une sinusoïde.",
     "Mesurer la période et en déduire la fréquence, changer de diapason pour un son "
     "plus aigu ou plus grave, frapper plus fort et voir croître l'amplitude, donc "
     "l'intensité du son."),
    ("Satellite",
     "La Terre vue de l'espace et un satellite sur une orbite circulaire, avec son "
     "altitude, sa vitesse et la durée d'un tour.",
     "Changer l'altitude et voir que plus le satellite est haut, plus il est lent et "
     "plus son tour dure longtemps ; l'orbite géostationnaire est à près de "
     "36~000~km."),
    ("Calorimètre",
     "De la glace chauffée régulièrement dans un calorimètre, avec un thermomètre.",
     "Sur la courbe de chauffage, repérer les paliers de fusion à 0~°C et "
     "d'ébullition à 100~°C, et expliquer pourquoi la température reste constante "
     "tant que l'eau change d'état."),
    ("Leviers",
     "Un fléau de balance tourne autour d'un axe ; des masses s'accrochent à des "
     "distances graduées de chaque côté.",
     "Déplacer les masses, calculer le moment de chaque poids (force × distance) et "
     "vérifier qu'à l'équilibre les moments des deux côtés sont égaux."),
    ("Éclipses",
     "Le Soleil, la Terre et la Lune vus de l'espace, et le ciel vu de la Terre.",
     "Suivre les phases de la Lune sur 29 jours et demi, et comprendre pourquoi une "
     "éclipse de "
     "Lune n'a lieu qu'à la pleine lune, une éclipse de Soleil qu'à la nouvelle lune, "
     "et pas chaque mois."),
]

TYPOGRAPHY = [
    (" :", "\u00a0:"), (" ;", "\u00a0;"), (" ?", "\u00a0?"), (" !", "\u00a0!"),
    ("« ", "«\u00a0"), (" »", "\u00a0»"), ("~", "\u00a0"), ("'", "\u2019"),
]

MARKUP = {"**": ("\\b ", "\\b0 "), "*": ("\\i ", "\\i0 ")}


def escape(text):
    """Plain text to RTF: specials escaped, every non-ASCII letter as its cp1252 byte."""
    out = []
    for char in text:
        if char in "\\{}":
            out.append("\\" + char)
        elif char == "\t":
            out.append("\\tab ")
        elif " " <= char <= "~":
            out.append(char)
        else:
            out.append("\\'%02x" % char.encode("cp1252")[0])
    return "".join(out)


def to_rtf(text):
    for plain, typographic in TYPOGRAPHY:
        text = text.replace(plain, typographic)
    out = []
    open_marks = set()
    for piece in re.split(r"(\*\*|\*)", text):
        if piece in MARKUP:
            out.append(MARKUP[piece][piece in open_marks])
            open_marks ^= {piece}
        else:
            out.append(escape(piece))
    if open_marks:
        raise ValueError("unclosed markup in: " + text)
    return "".join(out)


def wrap(line):
    """Breaks a long line after spaces, keeping each space at the end of its line.

    RTF readers ignore line breaks, so the space must stay in the text; a break
    after a space never splits a control word or a \\'hh escape."""
    lines = []
    while len(line) > LINE_WIDTH:
        cut = line.rfind(" ", 0, LINE_WIDTH) + 1
        if cut <= 0:
            cut = line.find(" ", LINE_WIDTH) + 1
            if cut <= 0:
                break
        lines.append(line[:cut])
        line = line[cut:]
    lines.append(line)
    return "\r\n".join(lines)


def document(paragraphs):
    """The whole file; its style sheet lists the styles that its paragraphs use."""
    entries = []
    for style, _ in paragraphs:
        if style.entry and style.entry not in entries:
            entries.append(style.entry)
    body = "".join("\r\n" + wrap(style.opening + to_rtf(text) + "\\par")
                   for style, text in paragraphs)
    return (HEADER % "".join(entries) + body + "\r\n}").encode("ascii")


def description(name, situation, pupil):
    return document([
        (HEADING_1, name),
        (BODY, "**" + SITUATION + "** " + situation),
        (BODY, "**" + PUPIL + "** " + pupil),
    ])


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "resources" / "documents"
    (folder / "overview.rtf").write_bytes(document(OVERVIEW))
    for number, title in enumerate(TITLES, start=1):
        # The descriptions end with a NUL inside their resource data, the overview
        # with its closing brace.
        (folder / ("title%02d.rtf" % number)).write_bytes(description(*title) + b"\0")


if __name__ == "__main__":
    main()
