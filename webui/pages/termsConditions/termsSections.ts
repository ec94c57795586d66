export interface TermsSection {
  heading: string;
  text: string;
}

export const TERMS_SECTIONS: readonly TermsSection[] = [
  {
    heading: '1. Acceptance of Terms',
    text: 'By accessing and using this application, you accept and agree to be bound by the terms and provision of this agreement. If you do not agree to abide by these terms, please do not use this application.',
  },
  {
    heading: '2. User Responsibilities',
    text: 'You are responsible for maintaining the confidentiality of your account and password and for restricting access to your device. You agree to accept responsibility for all activities that occur under your account or password.',
  },
  {
    heading: '3. Data Privacy',
    text: 'We respect your privacy and are committed to protecting your personal data. Our data collection and usage practices are outlined in our Privacy Policy, which is incorporated into these Terms by reference.',
  },
  {
    heading: '4. Intellectual Property',
    text: 'All content included in this application, such as text, graphics, logos, images, and software, is the property of the company or its content suppliers and protected by copyright laws.',
  },
  {
    heading: '5. Prohibited Activities',
    text: 'You may not use the application for any illegal or unauthorized purpose. You must not, in the use of the service, violate any laws in your jurisdiction.',
  },
  {
    heading: '6. Service Modifications',
    text: 'The company reserves the right to modify or discontinue, temporarily or permanently, the service with or without notice at any time. You agree that the company shall not be liable to you or any third party for any modification, suspension, or discontinuance of the service.',
  },
  {
    heading: '7. Termination',
    text: 'We may terminate or suspend access to our service immediately, without prior notice or liability, for any reason whatsoever, including without limitation if you breach the Terms.',
  },
  {
    heading: '8. Limitation of Liability',
    text: 'In no event shall the company, nor its directors, employees, partners, agents, suppliers, or affiliates, be liable for any indirect, incidental, special, consequential or punitive damages, including without limitation, loss of profits, data, use, goodwill, or other intangible losses.',
  },
  {
    heading: '9. Governing Law',
    text: 'These Terms shall be governed and construed in accordance with the laws of your country, without regard to its conflict of law provisions.',
  },
  {
    heading: '10. Changes to Terms',
    text: 'We reserve the right, at our sole discretion, to modify or replace these Terms at any time. By continuing to access or use our service after those revisions become effective, you agree to be bound by the revised terms.',
  },
];
