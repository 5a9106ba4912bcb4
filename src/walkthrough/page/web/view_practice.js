// Practice's panel, and the switch of placement front to back.

const quiz = {
  panel: $("practice-panel"), toggle: $("practice"), intro: $("practice-intro"),
  question: $("question"), row: $("answer-row"), answer: $("answer"), verdict: $("verdict"),
  score: $("score"), summary: $("summary"), phases: $("phase-scores"), missed: $("again-missed"),
  mistakes: $("mistakes-most"),
  choices: $("choices"),
};

// Practice: the waiting question and its field, or the question just
// answered with its verdict; the score; at the last step, the score of
// each phase. Every sentence is the trace's own.
function renderPractice(m) {
  const on = m.practice && !!m.trace;
  // While a question waits, the figure is the step before's, its marks
  // dimmed: they are not what the question is about.
  const waiting = m.asking !== null || m.choosing !== null;
  setAttribute(figure, "data-asking", on && waiting ? "" : null);
  if (quiz.toggle.checked !== m.practice) quiz.toggle.checked = m.practice;
  setAttribute(quiz.panel, "hidden", on ? null : "");
  if (!on) return;
  const w = m.trace.words[m.lang];
  // The question waiting or last judged: about why, [question, choices,
  // reason], or a step's, [question, reason].
  const why = m.choosing !== null ? m.choosing : m.chose;
  const choice = why !== null ? m.trace.choices[m.lang][why] : null;
  const askedAt = m.asking !== null ? m.asking : m.verdict ? m.step : 0;
  const asked = choice ? [choice[1], choice[4]] : questionOf(m.trace, m.lang, askedAt);
  const score = scoreOf(m);
  // What practice is, until the first answer; then the room is the figure's.
  setText(quiz.intro, score.asked ? "" : w.practice.trim());
  setText(quiz.question, asked ? asked[0] : "");
  setAttribute(quiz.question, "hidden", asked ? null : ""); // no empty line
  setAttribute(quiz.row, "hidden", waiting ? null : "");
  const listed = m.choosing !== null ? choice[2] : [];
  const choicesKey = m.lang + "\n" + listed.join("\n");
  if (shown.choices !== choicesKey) {
    shown.choices = choicesKey;
    quiz.choices.replaceChildren(...listed.map((text, i) => {
      const li = document.createElement("li");
      const button = document.createElement("button");
      button.type = "button";
      button.dataset.choice = String(i + 1);
      button.textContent = i + 1 + ". " + text;
      li.appendChild(button);
      return li;
    }));
  }
  setAttribute(quiz.choices, "hidden", listed.length ? null : "");
  const waitingKey = m.asking + "/" + m.choosing;
  if (shown.asking !== waitingKey) {
    shown.asking = waitingKey;
    quiz.answer.value = "";
  }
  // A choice's reason comes after every verdict, a step's when not right.
  const right = w.rightMark + " " + w.right;
  // A wrong answer that a known wrong version gives: that mistake named.
  const mistake = !choice && asked && m.mistakes.get(askedAt);
  const because = mistake ? asked[3].find(([, kind]) => kind === mistake)[2] : asked && asked[1];
  const verdicts = { right: choice ? right + " " + choice[4] : right, invalid: w.notANumber,
                     invalidChoice: choice ? fill(w.notAChoice, [choice[2].length]) : "",
                     wrong: asked ? [w.wrongMark, fill(w.wrong, [m.said]), because].join(" ") : "",
                     shown: asked ? w.shown + " " + asked[1] : "" };
  setText(quiz.verdict, verdicts[m.verdict] || "");
  setAttribute(quiz.verdict, "class", "verdict " + m.verdict);
  const texts = scoreTexts(score, w);
  setText(quiz.score, texts.total);
  const end = !waiting && m.step === m.trace.steps.length - 1;
  setAttribute(quiz.summary, "hidden", end ? null : "");
  // Where it went wrong: a run that asks only the phase missed most.
  const missed = end ? mostMissed(m) : null;
  setAttribute(quiz.missed, "hidden", missed ? null : "");
  setText(quiz.missed, missed ? fill(m.trace.say[m.lang].againMissed, [phaseNames(w)[missed]]) : "");
  // The known mistakes made most, named, with how often.
  const most = end ? mistakesMost(m) : [];
  setAttribute(quiz.mistakes, "hidden", most.length ? null : "");
  setText(quiz.mistakes, most.length ? fill(w.mistakesMost, [most.map(([kind, times]) =>
    w.mistakeNames[kind] + " (" + times + ")").join(", ")]) : "");
  const lines = end ? texts.phases : [];
  const key = lines.join("\n");
  if (shown.phaseScores !== key) {
    shown.phaseScores = key;
    quiz.phases.replaceChildren(...lines.map((text) => {
      const li = document.createElement("li");
      li.textContent = text;
      return li;
    }));
  }
  if (shown.focusAnswer !== m.focusAnswer) {
    shown.focusAnswer = m.focusAnswer;
    // The field; placeMarks brings it into view with the figure under it.
    if (waiting) quiz.answer.focus({ preventScroll: true });
  }
}

// The placement's lines of code that its way rewrites, found once.
const placementCode = { loop: document.querySelector('#code li[data-phase="place-loop"]'),
                        calls: Array.from(document.querySelectorAll("#code .call")),
                        by: document.querySelector("#code .by"),
                        of: Array.from(document.querySelectorAll("#code .of")) };

// How placement walks: its choice, and the code as it runs: the placement
// loop's direction, and from start positions, their loop and a placement
// that counts up; in a radix run, the switch on and each key's counter
// its digit.
function renderPlacement(m) {
  const choice = $("placement");
  const placement = m.trace ? m.trace.placement : m.placement;
  if (choice.value !== placement) choice.value = placement;
  const radix = m.trace ? m.trace.radix !== null : m.radix;
  if ($("radix").checked !== radix) $("radix").checked = radix;
  setAttribute(document.body, "data-radix", radix ? "" : null);
  for (const of of placementCode.of) setText(of, radix ? "d(" + of.dataset.of + ")" : of.dataset.of);
  const say = wordsIn(m.trace || m.own, m.lang);
  setText(placementCode.loop, say[placement === "backward" ? "codeDownJ" : "codeUpJ"] || "");
  const up = placement === "forwardStart";
  setAttribute($("code"), "data-placement", placement);
  for (const call of placementCode.calls) setText(call, up ? "placeKeyAtStart" : "placeKey");
  setText(placementCode.by, up ? "+= 1" : "−= 1");
}
