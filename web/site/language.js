// The page's language and its texts, chosen once as the page starts, from the
// table of translations the build makes out of the repository's .ts files.
import TRANSLATIONS from "tellura-translations";
import { numberWriter, pickLanguage, translator } from "./texts.js";

const picked = pickLanguage(location.search, navigator.languages || [navigator.language || "en"], TRANSLATIONS);

export const language = picked.language;
// What the address's ?lang= asked that was not taken, for the notice.
export const languageIgnored = picked.ignored;
// Every language the page has texts for, English first.
export const languages = ["en", ...Object.keys(TRANSLATIONS).filter((c) => c !== "en").sort()];
export const tr = translator(TRANSLATIONS, language);
// A number written with a point, as the page's language writes it.
export const localized = numberWriter(language);
